// Nothing may crackle, and nothing that is meant to be heard may be silent. The tunes follow one another.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <span>

#include "core/localization/localization_storage.h"
#include "engine/audio/audio_clip.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/audio/background_music_controller.h"
#include "tests/support/sounds.h"

using namespace engine;

namespace {

constexpr float kAudible = 0.04f;
/// -1 dB: nothing comes near clipping, even where the encoder rounds a peak up.
constexpr float kHighestPeak = 0.89f;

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

/// Of the spoken part of a line: its tenths of a second that are within 25 dB of its loudest.
float SpokenLevel(std::span<const float> samples) {
    constexpr std::size_t kWindow = 2205;
    std::vector<float> levels;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        levels.push_back(Rms(samples.subspan(at, kWindow)));
    }
    const float loudest = levels.empty() ? 0.f : std::ranges::max(levels);
    double energy = 0;
    int spoken = 0;
    for (const float level : levels) {
        if (level < loudest / 18) continue;
        energy += level * level;
        ++spoken;
    }
    return static_cast<float>(std::sqrt(energy / std::max(spoken, 1)));
}

float Decibels(float level) {
    return 20 * std::log10(std::max(level, 1e-9f));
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
            EXPECT_LT(peak, kHighestPeak) << clip->Name();
        }
    }
}

// The game plays its tunes one after another, a frame or a pause apart: each starts and ends in silence, or the joins
// click, and none starts in a hush.
TEST(Loudness, EveryTuneRingsOutToSilenceSoTheNextFollowsWithoutAClick) {
    constexpr float kLongest = 30.f, kHush = 0.01f;  // -40 dB under the tune's peak
    constexpr float kSilent = 0.002f;
    constexpr std::size_t kBar = 22050;  // half a second
    std::vector<std::string> tunes;
    for (int number = 1; number <= 4; ++number) tunes.push_back(fmt::format("Tiblo Music {}", number));
    for (int number = 1; number <= 9; ++number) tunes.push_back(std::to_string(number));
    for (const std::string& name : tunes) {
        const auto clip = AudioClip::Load(name);
        ASSERT_TRUE(clip) << name;
        if (name.starts_with("Tiblo")) {
            EXPECT_GE(clip->Length(), kLongest) << name;
        }
        const std::vector<float> left = Left(*clip);
        EXPECT_LE(std::abs(left.front()), kSilent) << name;
        EXPECT_LE(std::abs(left.back()), kSilent) << name << " is cut off";
        EXPECT_GT(Rms(std::span(left).first(kBar)), kHush * Peak(left)) << name << " starts in a hush";
    }
}

// Either language has every line, each short and as loud as the others.
TEST(Loudness, EveryLineIsSpokenInBothLanguagesAtOneLevel) {
    constexpr float kLongest = 8.f, kSpread = 3.f;
    std::map<std::string, std::map<std::string, float>> levels;
    std::vector<float> all;
    for (const char* language : {"English", "Russian"}) {
        for (const auto& clip : AudioClip::LoadAll(fmt::format("Sounds/MultiLanguage/{}/", language))) {
            EXPECT_LT(clip->Length(), kLongest) << language << " " << clip->Name();
            const float level = Decibels(SpokenLevel(Left(*clip)));
            levels[clip->Name()][language] = level;
            all.push_back(level);
        }
    }
    ASSERT_FALSE(all.empty());
    std::ranges::nth_element(all, all.begin() + all.size() / 2);
    const float middle = all[all.size() / 2];
    for (const auto& [name, languages] : levels) {
        EXPECT_EQ(languages.size(), 2U) << name << " is spoken in one language only";
        for (const auto& [language, level] : languages) EXPECT_NEAR(level, middle, kSpread) << language << " " << name;
    }
}

// The music plays on under a line, well below it.
TEST(Loudness, AVoiceStandsWellAboveTheMusic) {
    constexpr float kAbove = 10.f;  // decibels
    InitLocalization::Init();
    test::Ear ear;
    BackgroundMusicController::StartMusic();
    ear.After(3.f);
    const float music = Rms(ear.heard);
    const std::size_t before = ear.heard.size();
    const float seconds = AudioController::PlayVoice("nar_tb_zv-1").TimeLeft();
    ASSERT_GT(seconds, 1.f);
    ear.After(seconds);
    const float both = SpokenLevel(std::span(ear.heard).subspan(before));
    EXPECT_GT(Decibels(std::sqrt(std::max(both * both - music * music, 0.f))) - Decibels(music), kAbove);
    AudioController::Release();
}
