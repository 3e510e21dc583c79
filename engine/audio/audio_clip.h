#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound. Holding one costs nothing: its file is read when it is first measured or played, and stays compressed.
class AudioClip {
public:
    /// Hands out a clip's frames, in any order, to one playing voice.
    class Reader {
    public:
        virtual ~Reader() = default;
        /// Fills `stereo` with the frames from `first` on, and with silence past the end.
        virtual void Read(int first, std::span<float> stereo) = 0;
    };

    /// A baked sound by name, ignoring case; null when there is none.
    static AudioClipPtr Load(std::string_view name);
    /// The baked sounds of a folder such as "Sounds/NonLanguage/", by name.
    static std::vector<AudioClipPtr> LoadAll(std::string_view folder);
    /// Where `Load` looks first for a name that several folders have, as every spoken line does.
    static void PreferFolder(std::string_view folder);

    static AudioClipPtr FromOgg(std::string name, std::string bytes);
    static AudioClipPtr FromSamples(std::string name, std::vector<float> mono, int frequency);

    explicit AudioClip(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// In seconds; 0 for a damaged file.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(Frequency()); }
    /// Per channel.
    int Samples() const;
    int Frequency() const;
    /// Must not outlive the clip. Safe on any thread once the clip has been measured.
    std::unique_ptr<Reader> OpenReader() const;

private:
    static void ListBakedClips();
    void Measure() const;

    std::string _name;
    std::filesystem::path _file;
    std::vector<float> _mono;
    mutable std::string _ogg;
    mutable int _samples = -1;
    mutable int _frequency = 44100;
};

}  // namespace engine
