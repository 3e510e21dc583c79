/*
 * Switches sound, music and language in one run of the game, then starts a second and checks which
 * of them were kept.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"

namespace {

void OpenSettings(test::PlayDriver& play) {
    play.Start();
    play.Tap("SettingsButton");
    play.Wait(0.3f);
}

TEST(SettingsPlay, SilenceAndLanguageOutliveARestartButMutedMusicDoesNot) {
    test::EarlierRun([] {
        test::PlayDriver play;
        OpenSettings(play);
        for (const char* name : {"Switches/Sound", "Switches/Music", "CurrentLanguage"}) play.Tap(name);
        play.Wait(0.6f);
        play.Tap("Russian");
    });
    test::PlayDriver play;
    OpenSettings(play);
    // A switch that is on means silence, so the sound is still muted here and the music plays
    // again.
    EXPECT_TRUE(play.Find("Switches/Sound")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_FALSE(play.Find("Switches/Music")->GetComponent<engine::Toggle>()->IsOn());
    play.Tap("CloseSettings");
    play.Back();
    // The question asked on leaving shows that the language was kept.
    EXPECT_EQ(play.Find("Card/Message")->GetComponent<engine::Text>()->GetText(), "Выйти из игры?");
}

}  // namespace
