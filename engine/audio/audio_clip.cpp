/*
 * Finds sounds by name and hands out their frames as stereo floats, whether they come from baked
 * Ogg files, Ogg bytes in memory or mono samples. The baked files are listed once, at the first
 * lookup, and only their paths are kept. `Measure` loads and sizes a clip at first use; a negative
 * `_samples` marks one not yet measured. `OpenReader` measures first, then picks the reader by
 * whether the clip holds Ogg bytes.
 */
#include "engine/audio/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <map>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Vorbis = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads straight from the string's memory, so `ogg` must stay alive and unchanged as
// long as the result. Null when the bytes do not open as Vorbis.
Vorbis OpenVorbis(const std::string& ogg) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(ogg.data());
    return {stb_vorbis_open_memory(bytes, static_cast<int>(ogg.size()), nullptr, nullptr), stb_vorbis_close};
}

class OggReader final : public AudioClip::Reader {
public:
    explicit OggReader(const std::string& ogg) : _vorbis(OpenVorbis(ogg)) {}

    void Read(int first, std::span<float> stereo) override {
        // Silence goes in first, so a failed open, a failed seek or a short read at the end needs
        // no filling of its own.
        std::ranges::fill(stereo, 0.f);
        if (!_vorbis) return;
        if (first != _next) {
            const bool found =
                first == 0 ? stb_vorbis_seek_start(_vorbis.get()) : stb_vorbis_seek(_vorbis.get(), first);
            if (!found) return;
        }
        const int frames =
            stb_vorbis_get_samples_float_interleaved(_vorbis.get(), 2, stereo.data(), static_cast<int>(stereo.size()));
        _next = first + frames;
        // A mono stream fills only the left of the two channels asked for, so the left is copied
        // to the right.
        if (stb_vorbis_get_info(_vorbis.get()).channels == 1) {
            for (int frame = 0; frame < frames; ++frame) stereo[2 * frame + 1] = stereo[2 * frame];
        }
    }

private:
    Vorbis _vorbis;
    int _next = 0;
};

class SampleReader final : public AudioClip::Reader {
public:
    explicit SampleReader(std::span<const float> mono) : _mono(mono) {}

    void Read(int first, std::span<float> stereo) override {
        for (std::size_t i = 0; i < stereo.size(); ++i) {
            // Both sides of a frame take one sample: with `first` 10, `i` 4 and 5 both give 12.
            const std::size_t frame = first + i / 2;
            stereo[i] = frame < _mono.size() ? _mono[frame] : 0.f;
        }
    }

private:
    std::span<const float> _mono;
};

/// Clips by folder, then by lower-case name.
using Catalogue = std::map<std::string, std::map<std::string, AudioClipPtr>>;

Catalogue& BakedClips() {
    static Catalogue catalogue;
    return catalogue;
}

std::string& PreferredFolder() {
    static std::string folder;
    return folder;
}

std::string FolderKey(std::string_view folder) {
    // The catalogue's keys have no slash at the end, so "Sounds/NonLanguage/" must lose its own to
    // match.
    if (folder.ends_with('/')) folder.remove_suffix(1);
    return std::string(folder);
}

}  // namespace

void AudioClip::ListBakedClips() {
    static bool listed = false;
    if (std::exchange(listed, true)) return;
    std::error_code noSounds;
    // In name order, as a folder lists its files in an order of its own and two names may differ only in case.
    std::vector<fs::path> files(fs::recursive_directory_iterator(Content::BakedFolder() / "Sounds", noSounds), {});
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        if (file.extension() != ".ogg") continue;
        const auto clip = std::make_shared<AudioClip>(file.stem());
        clip->_file = file;
        BakedClips()[file.parent_path().lexically_relative(Content::BakedFolder())][ToLower(clip->_name)] = clip;
    }
}

AudioClipPtr AudioClip::Load(std::string_view name) {
    ListBakedClips();
    const std::string key = ToLower(name);
    AudioClipPtr best;
    for (const auto& [folder, clips] : BakedClips()) {
        const auto found = clips.find(key);
        // The first folder in name order wins, unless the preferred one has the name too: that
        // replaces an earlier find, and no later folder replaces it.
        if (found != clips.end() && (!best || folder == PreferredFolder())) best = found->second;
    }
    return best;
}

std::vector<AudioClipPtr> AudioClip::LoadAll(std::string_view folder) {
    ListBakedClips();
    std::vector<AudioClipPtr> clips;
    for (const auto& [key, clip] : BakedClips()[FolderKey(folder)]) clips.push_back(clip);
    return clips;
}

void AudioClip::PreferFolder(std::string_view folder) {
    PreferredFolder() = FolderKey(folder);
}

AudioClipPtr AudioClip::FromOgg(std::string name, std::string bytes) {
    const auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->_ogg = std::move(bytes);
    return clip;
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> mono, int frequency) {
    const auto clip = std::make_shared<AudioClip>(std::move(name));
    // With the count filled in, `Measure` returns at once and leaves the given frequency alone.
    clip->_samples = static_cast<int>(mono.size());
    clip->_frequency = frequency;
    clip->_mono = std::move(mono);
    return clip;
}

int AudioClip::Samples() const {
    Measure();
    return _samples;
}

int AudioClip::Frequency() const {
    Measure();
    return _frequency;
}

void AudioClip::Measure() const {
    if (_samples >= 0) return;
    // Set before reading, so a clip that fails is logged once and stays at 0 samples, not tried
    // again.
    _samples = 0;
    if (!_file.empty()) _ogg = Files::Read(_file).value_or("");
    if (const Vorbis vorbis = OpenVorbis(_ogg)) {
        _frequency = std::max(1, static_cast<int>(stb_vorbis_get_info(vorbis.get()).sample_rate));
        _samples = std::max(0, static_cast<int>(stb_vorbis_stream_length_in_samples(vorbis.get())));
    } else {
        Log::MissingContent("The sound '" + _name + "' cannot be decoded");
    }
}

std::unique_ptr<AudioClip::Reader> AudioClip::OpenReader() const {
    Measure();
    // A file that could not be read ends up here too, with `_mono` empty, and plays as silence.
    if (_ogg.empty()) return std::make_unique<SampleReader>(_mono);
    return std::make_unique<OggReader>(_ogg);
}

}  // namespace engine
