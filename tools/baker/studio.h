#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// Interleaved samples at the studio's rate.
using Samples = std::vector<float>;

/// The instruments, speakers and mixing desk of one job, with a scratch folder that it clears away.
class Studio {
public:
    static constexpr int Rate = 44100;

    Studio(const std::filesystem::path& scratch, int channels);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    Samples Recording(const std::filesystem::path& file, const std::string& effects = "") const;
    Samples Synthesize(const std::string& effects) const;
    Samples Apply(const Samples& samples, const std::string& effects) const;
    /// With `loop`, the result is exactly as long as the score, and the last notes ring on into the first. Without, it
    /// keeps the score's rests at the end, and the last notes ring out after it until they die away.
    Samples Perform(const std::string& abc, bool loop) const;
    /// `language` is "en" or "ru"; `voice` is narrator, child, woman or man.
    Samples Speak(const std::string& text, const std::string& language, const std::string& voice) const;

    void MixInto(Samples& mix, const Samples& layer, double atSeconds) const;
    /// Brings the loudest tenth of a second to `decibels` (0 is full scale), or as near as it goes with no peak above
    /// `ceiling`.
    void Level(Samples& samples, double decibels, double ceiling = 0.85) const;
    /// Brings the spoken part of a line, its pauses left out, to `decibels`, and holds its peaks down without clipping.
    void LevelSpeech(Samples& samples, double decibels) const;
    /// Takes away the offset and the rumble below what a speaker plays. A loop is filtered as it will be heard, round.
    void Clean(Samples& samples, bool loop) const;
    /// Cuts the silence off the end and softens both edges, so that neither clicks.
    void Tidy(Samples& samples) const;
    /// Softens both edges alone.
    void Soften(Samples& samples) const;
    void BlendIntoLoop(Samples& samples) const;
    void WriteOgg(const Samples& samples, const std::filesystem::path& file) const;

private:
    using Words = std::vector<std::string>;

    std::size_t Count(double seconds) const;
    Words RawFile(const char* name) const;
    Words Stage(const Samples& samples) const;
    Samples Sox(const Words& input, const std::string& effects) const;

    std::filesystem::path _scratch;
    int _channels;
};

}  // namespace baker
