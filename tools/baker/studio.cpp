/*
 * Makes and shapes sound, partly by running other programs on files in a scratch folder, partly by
 * arithmetic on samples in memory. Samples are interleaved floats at one rate, and they pass to
 * sox and back as raw files. Perform and Speak have another program write a WAV file, which
 * Recording then brings in. The names of the scratch files are fixed, so calls on one Studio must
 * not overlap, and jobs running side by side need a folder each.
 */
#include "tools/baker/studio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "tools/baker/job.h"
#include "tools/baker/midi.h"
#include "tools/baker/process.h"

namespace baker {
namespace {

/// A line's peaks are held down further: the encoder rounds a held-down peak off above where it was held.
constexpr double kSpeechCeiling = 0.7;
/// Relative to the peak.
constexpr float kSilence = 0.003f;
/// Relative to the loudest moment of a line, quieter moments are pauses.
constexpr double kPause = 0.003;
constexpr double kAttackSeconds = 0.003, kReleaseSeconds = 0.008;
constexpr double kLongestLoopBlend = 0.15;

// `english` is a voice of flite and `russian` one of espeak-ng; the effects follow either. A speed
// of 520c plays about 1.35 times as fast.
struct Speaker {
    const char* english;
    const char* russian;
    const char* effects;
};

const std::map<std::string, Speaker> kSpeakers = {
    {"narrator", {"slt", "ru+f3", "speed 180c"}},
    {"child", {"slt", "ru+f4", "speed 520c"}},
    {"woman", {"slt", "ru+f2", "speed 1"}},
    {"man", {"rms", "ru+m3", "speed 1"}},
};

// Looks for the file first, so that the error can name the variable that chooses another.
std::string SoundFont() {
    const char* chosen = std::getenv("TIBLO_SOUNDFONT");
    const std::string file = chosen ? chosen : "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!fs::exists(file)) throw std::runtime_error("no sound font at " + file + "; TIBLO_SOUNDFONT names another");
    return file;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

Studio::Studio(const fs::path& scratch, int channels) : _scratch(scratch), _channels(channels) {
    fs::create_directories(_scratch);
}

Studio::~Studio() {
    std::error_code ignored;
    // The form with an error code does not throw, which matters when a failed job is already
    // unwinding.
    fs::remove_all(_scratch, ignored);
}

// Counts samples over the channels together, in whole frames, so the result can serve as an index
// without swapping left and right. At a rate of 48000, 0.1 seconds in stereo are 9600. Negative
// times count as zero.
std::size_t Studio::Count(double seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * Rate)) * _channels;
}

Studio::Words Studio::RawFile(const char* name) const {
    // Raw samples have no header, so the format is spelled out before the name, for reading and
    // writing alike.
    return {"-t", "f32", "-r", std::to_string(Rate), "-c", std::to_string(_channels), _scratch / name};
}

// The next call overwrites the file, so the words returned must be used before then.
Studio::Words Studio::Stage(const Samples& samples) const {
    WriteFile(_scratch / "in.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return RawFile("in.raw");
}

Samples Studio::Sox(const Words& input, const std::string& effects) const {
    Words command = {"sox", "-R", "-V1"};  // -R: the same noise every time
    for (const Words& words : {input, RawFile("out.raw")}) command.insert(command.end(), words.begin(), words.end());
    // Split at white space with no regard for quotes: an argument of an effect cannot hold a
    // space.
    std::istringstream chain(effects);
    for (std::string word; chain >> word;) command.push_back(word);
    RunProgram(command, _scratch / "log");

    const std::string bytes = ReadFile(_scratch / "out.raw");
    // A chain can succeed and still leave nothing, for instance when it trims silence from a
    // silent sound.
    if (bytes.empty()) throw std::runtime_error("the sound is empty");
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

Samples Studio::Recording(const fs::path& file, const std::string& effects) const {
    // An absolute path begins with a slash, so a file name that starts with a dash is not taken
    // for an option.
    return Sox({fs::absolute(file)}, effects);
}

Samples Studio::Synthesize(const std::string& effects) const {
    // With no length, sox would fill the disk.
    std::string word;
    // "synth 0.5 sine 440" passes; in "synth sine 440" no number follows, seconds ends as 0 and
    // the chain is refused.
    double seconds = 0;
    std::istringstream(effects) >> word >> seconds;
    if (word != "synth" || seconds <= 0) throw std::runtime_error("a chain with no source starts with synth SECONDS");
    return Sox({"-r", std::to_string(Rate), "-n"}, effects);
}

// Halves the samples first, to leave the effects room below full scale. The result is quieter for
// it, so a level has to be set after this call, not before.
Samples Studio::Apply(const Samples& samples, const std::string& effects) const {
    return Sox(Stage(samples), "gain -6 " + effects);
}

Samples Studio::Perform(const std::string& abc, bool loop) const {
    const fs::path score = _scratch / "tune.abc", midi = _scratch / "tune.mid", wave = _scratch / "tune.wav";
    WriteFile(score, abc);
    const std::string remarks = RunProgram({"abc2midi", score, "-quiet", "-o", midi}, _scratch / "log");
    // The exit status alone is not relied on; the remarks are searched and the file looked for as
    // well.
    if (remarks.find("Error") != remarks.npos || !fs::exists(midi)) throw std::runtime_error("bad ABC: " + remarks);
    RunProgram({"fluidsynth", "-niq", "-g", "0.5", "-C", "0", "-O", "float", "-r", std::to_string(Rate), "-F", wave,
                SoundFont(), midi},
               _scratch / "log");
    Samples samples = Recording(wave);
    // Taken from the score, since the rendered sound also holds the ringing of the last notes.
    const std::size_t length = Count(MidiSeconds(ReadFile(midi)));
    if (length == 0) throw std::runtime_error("the tune is empty");
    if (loop) {
        // What rings on past the end is added to the start, where it would be heard as the tune
        // comes round. With a length of 1000, samples 1200 and 2200 both land on 200. The length
        // is in whole frames, so channels stay apart.
        for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
    } else {
        // Pads a short rendering to the score's length and trims only beyond it, so a rest at the
        // end of the tune is kept.
        samples.resize(std::max(samples.size(), length));
        const float silence = Peak(samples) * kSilence;
        std::size_t end = samples.size();
        while (end > length && std::abs(samples[end - 1]) < silence) --end;
        // Cuts back to a whole frame: in stereo, 7 samples become 6.
        samples.resize(end - end % _channels);
    }
    return samples;
}

Samples Studio::Speak(const std::string& text, const std::string& language, const std::string& voice) const {
    const auto speaker = kSpeakers.find(voice);
    if (speaker == kSpeakers.end()) throw std::runtime_error("no voice called " + voice);
    const fs::path line = _scratch / "line.txt", wave = _scratch / "line.wav";
    WriteFile(line, text + "\n");
    // Spoken slowly, then sped up: that raises the voice without the warble of a pitch shift.
    if (language == "ru") {
        RunProgram({"espeak-ng", "-v", speaker->second.russian, "-s", "115", "-a", "70", "-f", line, "-w", wave},
                   _scratch / "log");
    } else {
        RunProgram(
            {"flite", "-voice", speaker->second.english, "--setf", "duration_stretch=1.2", "-f", line, "-o", wave},
            _scratch / "log");
    }
    // Only the silence at the start is cut here, before the speaker's effects; Tidy sees to the
    // end of sounds that do not loop.
    return Recording(wave, std::string("gain -6 silence 1 0.005 0.1% highpass 90 ") + speaker->second.effects);
}

// Lengthens the mix where the layer reaches past its end: 500 samples placed at 800 in a mix of
// 1000 make 1300. Sums may go beyond full scale, as nothing is clipped here.
void Studio::MixInto(Samples& mix, const Samples& layer, double atSeconds) const {
    const std::size_t start = Count(atSeconds);
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

// Finds the loudest tenth of a second and scales the whole sound so that this moment gets the
// wanted level, unless the peak would then pass the ceiling.
void Studio::Level(Samples& samples, double decibels, double ceiling) const {
    const std::size_t window = Count(0.1);
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so one pass is enough however long the window
        // is.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    if (loudest < 1e-7) throw std::runtime_error("the sound is silent");
    // -20 decibels means 0.1; a loudest moment of 0.05 then asks for a factor of 2. With a peak of
    // 0.6 and a ceiling of 0.7 only 1.17 is given. A sound shorter than the window is still
    // divided by the full window, and so counts as quieter.
    const double wanted = std::pow(10, decibels / 20) / std::sqrt(loudest / window);
    const auto factor = static_cast<float>(std::min(wanted, ceiling / Peak(samples)));
    for (float& sample : samples) sample *= factor;
}

void Studio::LevelSpeech(Samples& samples, double decibels) const {
    const std::size_t window = std::min(Count(0.05), samples.size());
    std::vector<double> energies;
    // With no samples the window is 0 and the loop would not advance, hence the first condition.
    // The line is then reported as silent.
    for (std::size_t start = 0; window > 0 && start + window <= samples.size(); start += window) {
        double energy = 0;
        for (std::size_t i = start; i < start + window; ++i) energy += samples[i] * samples[i];
        energies.push_back(energy / static_cast<double>(window));
    }
    const double loudest = energies.empty() ? 0 : std::ranges::max(energies);
    if (loudest < 1e-9) throw std::runtime_error("the line is silent");
    double spoken = 0;
    int count = 0;
    for (const double energy : energies) {
        // Pauses would pull the mean down and make the line too loud. Of 0.04, 0.04 and 0.00001
        // the last falls below 0.00012 and is left out. The loudest window passes its own test, so
        // count is at least 1.
        if (energy < loudest * kPause) continue;
        spoken += energy;
        ++count;
    }
    const auto factor = static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(spoken / count));
    for (float& sample : samples) sample *= factor;

    // Each sample takes the least gain that any sample near it needs, smoothed over the same reach: the gain
    // never rises above what a peak needs, and it moves too slowly to be heard as a click.
    const std::size_t reach = Count(0.002), size = samples.size();
    std::vector<float> needed(size), least(size);
    for (std::size_t i = 0; i < size; ++i) {
        // A sample of 1.4 needs 0.5, one of 0.5 needs no change. The tiny floor avoids a division
        // by zero.
        needed[i] = static_cast<float>(std::min(1.0, kSpeechCeiling / std::max(std::abs(samples[i]), 1e-9f)));
    }
    // A half-open range cut off at both ends of the line; taking the smaller of i and reach keeps
    // the unsigned subtraction from wrapping.
    const auto around = [&](std::size_t i) { return std::pair(i - std::min(i, reach), std::min(size, i + reach + 1)); };
    for (std::size_t i = 0; i < size; ++i) {
        const auto [from, to] = around(i);
        least[i] = *std::min_element(needed.begin() + from, needed.begin() + to);
    }
    for (std::size_t i = 0; i < size; ++i) {
        const auto [from, to] = around(i);
        double sum = 0;
        for (std::size_t j = from; j < to; ++j) sum += least[j];
        // Each value averaged here took sample i into account, so the mean cannot exceed what i
        // itself needs. `needed` can be overwritten because only `least` is still read.
        needed[i] = static_cast<float>(sum / static_cast<double>(to - from));
    }
    for (std::size_t i = 0; i < size; ++i) samples[i] *= needed[i];
}

void Studio::Clean(Samples& samples, bool loop) const {
    constexpr const char* kFilter = "highpass 40";
    if (!loop) {
        samples = Apply(samples, kFilter);
        return;
    }
    // Filtered twice round, the second time starts from where the first ended, as when it plays on.
    Samples twice = samples;
    twice.insert(twice.end(), samples.begin(), samples.end());
    twice = Apply(twice, kFilter);
    // Keeps the second round at exactly the old length, so the loop's timing does not change.
    samples.assign(twice.end() - static_cast<std::ptrdiff_t>(samples.size()), twice.end());
}

void Studio::Tidy(Samples& samples) const {
    // Relative to the peak: at a peak of 0.5 the end is cut back to the last sample of at least
    // 0.0015. In a sound of zeros nothing lies below the limit and nothing is cut.
    const float silence = Peak(samples) * kSilence;
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < silence) --end;
    samples.resize(end - end % _channels);
    Soften(samples);
}

// Ramps both ends from zero, so that neither starts nor stops with a click. Ramps longer than the
// sound are shortened to fit it.
void Studio::Soften(Samples& samples) const {
    const std::size_t attack = std::min(Count(kAttackSeconds), samples.size());
    const std::size_t release = std::min(Count(kReleaseSeconds), samples.size());
    for (std::size_t i = 0; i < attack; ++i) samples[i] *= static_cast<float>(i) / attack;
    for (std::size_t i = 0; i < release; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / release;
}

// Lays the tail over the start and drops it from the end. At i = 0 the result is samples[length],
// the very sample that followed the new last one, so the join runs on unbroken.
void Studio::BlendIntoLoop(Samples& samples) const {
    // At most a quarter of the sound, in whole frames: 1000 samples in mono lose no more than 250.
    const std::size_t blend = std::min(Count(kLongestLoopBlend), samples.size() / _channels / 4 * _channels);
    const std::size_t length = samples.size() - blend;
    for (std::size_t i = 0; i < blend; ++i) {
        const float share = static_cast<float>(i) / blend;
        // The squares of the two weights add up to 1, which keeps the loudness even between unlike
        // sounds; halfway both are about 0.71.
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    samples.resize(length);
}

void Studio::WriteOgg(const Samples& samples, const fs::path& file) const {
    fs::create_directories(file.parent_path());
    Words command = Stage(samples);
    command.insert(command.begin(), {"sox", "-R", "-V1"});
    // sox applies options to the file named after them, so these must stand before the output. Its
    // format follows from the ending of the name.
    command.insert(command.end(), {"-C", "4", file});
    RunProgram(command, _scratch / "log");
}

}  // namespace baker
