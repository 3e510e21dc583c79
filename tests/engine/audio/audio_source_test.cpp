/*
 * Plays clips through audio sources and compares positions and mixed samples with what the clock
 * should give. Most tests move time by running frames, or by listening for a while through a test
 * ear; the device test opens a real SDL device, waits in real time, and then checks that the game
 * clock drives the sound again.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/audio.h"
#include "tests/support/scene_test.h"
#include "tests/support/sounds.h"

using namespace engine;

namespace {

Ref<AudioSource> SourceOf(AudioClipPtr clip) {
    const auto source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
}

}  // namespace

// Starts at 2 s into the tune to show that seeking lands on the exact sample.
TEST(AudioSource, StreamsABakedTuneSampleForSampleFromAnyPoint) {
    const AudioClipPtr tune = AudioClip::Load("tiblo music 1");
    ASSERT_TRUE(tune);
    // Two interleaved channels for 3 s; the test listens from 2 to 2.5 s, so it stays inside.
    std::vector<float> expected(2 * 3 * Audio::kRate);
    tune->OpenReader()->Read(0, expected);

    test::Ear ear;
    const auto source = SourceOf(tune);
    source->SetVolume(0.5f);
    source->SetTime(2.f);
    source->Play();
    ear.After(0.5f);
    // Without this, a silent passage would match a source that never played.
    ASSERT_GT(std::ranges::max(ear.heard), 0.01f);
    for (std::size_t i = 0; i < ear.heard.size(); ++i) {
        // The ear hears one value per frame, compared with the first channel: heard sample i is
        // frame 2 * kRate + i, at twice that index.
        ASSERT_NEAR(ear.heard[i], 0.5f * expected[2 * (2 * Audio::kRate + i)], 1e-4f) << i;
    }
}

TEST(AudioSource, FollowsTheClockThroughPitchPauseAndLoop) {
    const auto source = SourceOf(test::SteadyClip("a", 2.f));
    source->SetPitch(2.f);
    source->Play();
    // At pitch 2, half a second covers 1 s of the clip, and the 3 s of pause add nothing.
    test::RunSeconds(0.5f);
    source->Pause();
    test::RunSeconds(3.f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 1.f, 0.05f);

    source->UnPause();
    source->SetLoop(true);
    // 1 + 0.75 * 2 = 2.5 wraps in a 2 s clip to 0.5. With the loop off, 0.85 * 2 more passes the
    // end, and the position returns to 0.
    test::RunSeconds(0.75f);
    EXPECT_NEAR(source->Time(), 0.5f, 0.1f);
    source->SetLoop(false);
    test::RunSeconds(0.85f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
}

// A voice-gated step waits while its sound "is playing or is not back at position 0".
TEST(AudioSource, AListenerPauseHoldsEveryoneButThoseWhoIgnoreIt) {
    // The pause is set on the listener, not on a source, so it reaches sounds that start later
    // too.
    AudioListener::SetPaused(true);
    const auto held = SourceOf(test::SteadyClip("a", 0.5f));
    const auto menu = SourceOf(test::SteadyClip("b", 0.5f));
    menu->SetIgnoreListenerPause(true);
    held->Play();
    menu->Play();
    test::RunSeconds(1.f);
    EXPECT_TRUE(held->IsPlaying()) << "a sound started during the pause has not ended";
    EXPECT_EQ(held->TimeSamples(), 0);
    EXPECT_FALSE(menu->IsPlaying());

    AudioListener::SetPaused(false);
    // Held begins only now: 0.25 s is inside its 0.5 s, 0.25 + 0.35 is past the end.
    test::RunSeconds(0.25f);
    EXPECT_TRUE(held->IsPlaying());
    test::RunSeconds(0.35f);
    EXPECT_FALSE(held->IsPlaying());
    EXPECT_EQ(held->TimeSamples(), 0);
}

TEST(AudioSource, ManySoundsNeverClipAndADestroyedOneFadesWithoutAClick) {
    test::Ear ear;
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 6; ++i) sources.emplace_back(SourceOf(test::SteadyClip("a", 5.f)))->Play();
    // Six steady sounds together must press up against full level without passing 1.
    EXPECT_NEAR(ear.After(0.1f), 0.95f, 0.05f);
    for (const auto& source : sources) Destroy(source->Owner());
    EXPECT_EQ(ear.After(0.1f), 0.f);
    // Steps of at most 0.01 mean that the fall from about 0.95 to silence is spread over some 90
    // samples or more.
    for (std::size_t i = 1; i < ear.heard.size(); ++i) ASSERT_NEAR(ear.heard[i], ear.heard[i - 1], 0.01f);
}

TEST(AudioDevice, DrivesTheSoundsWhileOpenAndHandsBackToTheClock) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    // SDL's dummy driver needs no hardware but still takes sound at a real pace, hence the
    // sleeping loop, which gives up after about 10 s.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());

    const auto source = SourceOf(AudioClip::Load("Button - Click"));
    source->Play();
    for (int waits = 0; source->IsPlaying() && waits < 1000; ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(source->IsPlaying());

    Audio::CloseDevice();
    source->Play();
    test::RunSeconds(1.f);
    EXPECT_FALSE(source->IsPlaying());
}
