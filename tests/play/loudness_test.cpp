// Nothing may crackle, and nothing that is meant to be heard may be silent.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/audio/audio_clip.h"

using namespace engine;

namespace {

constexpr float kAudible = 0.04f;
constexpr float kFullScale = 0.99f;

float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

TEST(Loudness, NoSoundIsSilentOrClipped) {
    for (const char* folder : {"NonLanguage", "MultiLanguage/English", "MultiLanguage/Russian"}) {
        const auto clips = AudioClip::LoadAll(fmt::format("Sounds/{}/", folder));
        EXPECT_FALSE(clips.empty()) << folder;
        for (const auto& clip : clips) {
            std::vector<float> stereo(2 * clip->Samples());
            clip->OpenReader()->Read(0, stereo);
            const float peak = Peak(stereo);
            EXPECT_GT(peak, kAudible) << clip->Name();
            EXPECT_LT(peak, kFullScale) << clip->Name();
        }
    }
}
