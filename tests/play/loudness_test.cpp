// Nothing may crackle, and nothing that is meant to be heard may be silent. The tunes go round and round.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <span>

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

std::vector<float> Left(const AudioClip& clip) {
    std::vector<float> stereo(2 * clip.Samples()), left(clip.Samples());
    clip.OpenReader()->Read(0, stereo);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

float Rms(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The largest step from one sample to the next.
float Steepest(std::span<const float> samples) {
    float step = 0.f;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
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

// The end runs on into the start: no click where they meet, and no hush while the last bar dies away.
TEST(Loudness, EveryTuneIsLongAndLoopsWithoutAClickOrAGap) {
    constexpr float kLongest = 30.f, kHush = 0.01f;   // -40 dB under the tune's peak
    constexpr std::size_t kNear = 441, kBar = 22050;  // 10 ms, half a second
    for (int number = 1; number <= 4; ++number) {
        const auto clip = AudioClip::Load(fmt::format("Tiblo Music {}", number));
        ASSERT_TRUE(clip) << number;
        EXPECT_GE(clip->Length(), kLongest) << clip->Name();
        const std::vector<float> left = Left(*clip);
        const std::span all(left);
        const float seam = std::abs(left.front() - left.back());
        // A note that starts on the first beat may be steep; a cut is many times steeper.
        EXPECT_LE(seam, 2 * std::max(Steepest(all.first(kNear)), Steepest(all.last(kNear)))) << clip->Name();
        EXPECT_GT(Rms(all.last(kBar)), kHush * Peak(left)) << clip->Name() << " ends in a hush";
        EXPECT_GT(Rms(all.first(kBar)), kHush * Peak(left)) << clip->Name() << " starts in a hush";
    }
}
