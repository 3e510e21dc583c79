/*
 * Checks audio clips on a timeline, first by the level heard as a director plays overlapping
 * clips, then by the pitch and duration a translated line is given. Merely evaluating the timeline
 * at a moment must start no sound.
 */
#include "core/audio/timeline_audio.h"

#include <gtest/gtest.h>

#include "core/localization/languages.h"
#include "tests/support/scene_test.h"
#include "tests/support/sounds.h"

using namespace engine;

TEST(TimelineAudio, OverlappingClipsCrossfadeInTheTracksGroupAndSamplingIsSilent) {
    test::AddSound("a", 9.f, 0.2f);
    test::AddSound("b", 9.f, 0.6f);
    test::Ear ear;
    const auto director = test::Spawn(R"(
Director:
  timeline:
    tracks:
      - class: WEQ.Timeline.AudioPlayTrack
        group: 1
        clips:
          - {start: 0, duration: 2, asset: {class: WEQ.Timeline.AudioPlayName, clipName: a}}
          - {start: 1, duration: 2, asset: {class: WEQ.Timeline.AudioPlayName, clipName: b, stream: {volume: 0.5}}}
)")
                              ->GetComponent<Director>();
    director->Evaluate(0.5);
    director->Stop();
    EXPECT_TRUE(ear.started.empty());

    director->Play();
    EXPECT_NEAR(ear.After(0.5f), 0.2f, 0.005f);
    // At 1.5 seconds both clips are at half weight: 0.2 / 2 + 0.6 * 0.5 / 2 = 0.25.
    EXPECT_NEAR(ear.After(1.f), 0.25f, 0.005f);
    EXPECT_NEAR(ear.After(1.f), 0.3f, 0.005f);
    EXPECT_EQ(ear.After(1.f), 0.f);
}

TEST(TimelineAudio, ATranslationIsStretchedTowardsTheStandardLength) {
    test::AddSound("standard", 2.f);
    test::AddSound("longer", 2.2f);
    test::AddSound("much longer", 3.f);
    WEQ::Timeline::AudioPlayName line;
    line.allow_stretching = true;
    const auto lengthOf = [&](const char* name) {
        line.clipName = name;
        line.CreatePlayable({}, nullptr);
        return line.Duration();
    };
    // Russian must come first: the reused line object takes its standard length of 2 seconds from
    // it.
    Languages::SetLanguage(Languages::Language::Russian);
    EXPECT_NEAR(lengthOf("standard"), 2., 0.001);
    Languages::SetLanguage(Languages::Language::English);
    EXPECT_NEAR(lengthOf("longer"), 2., 0.001);
    EXPECT_NEAR(line.audio.stream.Pitch(), 1.1, 0.001);
    // Fitting 3 seconds into 2 needs pitch 1.5, but the limit is 1.15, leaving about 2.61 seconds.
    EXPECT_NEAR(lengthOf("much longer"), 3. / 1.15, 0.001);
}
