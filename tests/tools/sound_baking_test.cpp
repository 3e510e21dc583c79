/*
 * Writes sounds, tunes and voices as sources, bakes them and measures the decoded Ogg clips by
 * peak, length and last sample. A second test gathers several mistakes into one bake and looks for
 * the place of each in the errors.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "tests/support/baked_place.h"

using namespace engine;

namespace {

AudioClipPtr Baked(const test::BakedPlace& place, const std::string& name) {
    return AudioClip::FromOgg(name, place.Read("Sounds/" + name + ".ogg"));
}

// Two floats are read for each sample counted by `Samples()`. The result is the highest value, not
// the largest magnitude.
float Peak(const AudioClipPtr& clip) {
    std::vector<float> stereo(2 * clip->Samples());
    clip->OpenReader()->Read(0, stereo);
    return std::ranges::max(stereo);
}

// Gives the final float alone, so the clip must not be empty.
float Last(const AudioClipPtr& clip) {
    std::vector<float> stereo(2 * clip->Samples());
    clip->OpenReader()->Read(0, stereo);
    return stereo.back();
}

}  // namespace

TEST(SoundBaking, EvensOutLoudnessAndKeepsATunesExactLength) {
    const test::BakedPlace place;
    place.Write("sounds/a.yaml", R"(
loud: synth 0.4 sine 440
faint: synth 0.4 sine 440 gain -30
soft: {like: loud, gain: -6, pitch: -12}
organ: {abc: "CEGE CEGE", instrument: 12, tempo: 240, loop: true}
)");
    place.Write("music/Tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|\nQ:1/4=60\nG2z2|\n");
    // Eight beats at 120 a minute take 4 s and end on a sounding note, so any length beyond 4 s is
    // its tail.
    place.Write("music/Ring.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|G4|\n");
    place.Write("voices/a.yaml", "hello: {en: Hello, ru: Привет}");
    ASSERT_EQ(place.Bake(), "");

    const float loud = Peak(Baked(place, "NonLanguage/loud"));
    EXPECT_NEAR(Peak(Baked(place, "NonLanguage/faint")), loud, 0.02f);
    // A gain of -6 dB is a factor of about 0.5, and unlike the -30 inside the synth line above it
    // survives the levelling.
    EXPECT_NEAR(Peak(Baked(place, "NonLanguage/soft")), loud / 2, 0.02f);
    // Twelve semitones down halve the speed, so 0.4 s becomes 0.8 s.
    EXPECT_NEAR(Baked(place, "NonLanguage/soft")->Length(), 0.8f, 0.02f);
    // Four beats at 120 a minute take 2 s, then two of note and two of rest at 60 take 4 s.
    EXPECT_NEAR(Baked(place, "NonLanguage/Tune")->Length(), 2.f + 4.f, 0.005f) << "its rests are kept";
    // Tunes are played one after another: the last note rings out to silence, not into the start.
    EXPECT_GT(Baked(place, "NonLanguage/Ring")->Length(), 4.1f);
    EXPECT_NEAR(Last(Baked(place, "NonLanguage/Ring")), 0.f, 1e-3f);
    EXPECT_NEAR(Baked(place, "NonLanguage/organ")->Length(), 8 * 0.125f, 0.005f) << "a looping tune keeps its beat";
    EXPECT_GT(Peak(Baked(place, "MultiLanguage/English/hello")), 0.1f);
    EXPECT_GT(Peak(Baked(place, "MultiLanguage/Russian/hello")), 0.1f);

    // The tune lasts about 6 s, so a length over 3 s shows that it replaced the spoken word.
    place.Write("voices/en/hello.ogg", place.Read("Sounds/NonLanguage/Tune.ogg"));
    ASSERT_EQ(place.Bake(), "");
    EXPECT_GT(Baked(place, "MultiLanguage/English/hello")->Length(), 3.f) << "a recording wins";
}

TEST(SoundBaking, NamesTheLineOfEachMistake) {
    const test::BakedPlace place;
    place.Write("sounds/a.yaml", R"(one: synth 0.1 sine 440
ONE: synth 0.1 sine 220
two: {like: nothing}
three: {like: three}
four: {synth: 1}
five: synth sine 440
)");
    place.Write("voices/a.yaml", "six: {en: Hello}");
    const std::string errors = place.Bake();
    for (const char* where : {"sounds/a.yaml:2", "sounds/a.yaml:3", "sounds/a.yaml:4", "sounds/a.yaml:5",
                              "sounds/a.yaml:6", "voices/a.yaml:1"}) {
        EXPECT_NE(errors.find(where), errors.npos) << where << " in " << errors;
    }
}
