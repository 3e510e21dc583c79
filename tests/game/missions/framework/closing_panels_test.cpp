/*
 * Plays the ends of games: the result panel with its best score and rating button, and the
 * congratulations panel. The fixture starts a play driver and stores an earlier best under the
 * scene's name, where the best score code looks for it. It then shows the result and waits for the
 * panel to finish, so tests can read texts, sounds and stored values right away.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/missions/framework/best_score.h"
#include "game/missions/framework/congratulations_panel.h"
#include "services/rate_me/rate_me_module.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

class ClosingPanels : public testing::Test {
protected:
    ClosingPanels() { play.Start(); }

    // The best has to be stored before the score is shown, because ShowAndKeep compares the two
    // and may overwrite the stored value.
    void EndGame(int score, int best) {
        Prefs::SetInt(play.Scene(), best);
        test::Spawn("{from: Games/ResultPanel}");
        BestScore::ShowAndKeep(score);
        play.Wait(6.f);
    }
    Ref<Text> TextOf(const char* name) const { return play.Find(name)->GetComponent<Text>(); }

    test::PlayDriver play;
};

TEST_F(ClosingPanels, ARecordIsCelebratedAndKept) {
    EndGame(12, 7);
    EXPECT_EQ(TextOf("ScoreText")->GetText(), "12");
    // The best text shows the new 12 in place of the stored 7, and red marks it as a record.
    EXPECT_EQ(TextOf("BestText")->GetText(), "12");
    EXPECT_EQ(TextOf("BestText")->GetColor(), Color::Hex(0xFF0000));
    EXPECT_TRUE(play.Heard("confetti"));
    EXPECT_FALSE(play.Exists("Card/Cup"));
    EXPECT_EQ(Prefs::GetInt(play.Scene()), 12);
}

TEST_F(ClosingPanels, ALowerScoreLeavesTheBestAlone) {
    EndGame(0, 5);
    EXPECT_EQ(TextOf("BestText")->GetText(), "5");
    // A score of 0 still gets its counting sound, once.
    EXPECT_EQ(play.TimesHeard("number black"), 1);
    EXPECT_FALSE(play.Heard("confetti"));
    EXPECT_EQ(Prefs::GetInt(play.Scene()), 5);
}

TEST_F(ClosingPanels, TheResultStepsAsideForTheRateMeDialogue) {
    EndGame(5, 5);
    EXPECT_FALSE(play.Heard("confetti")) << "equal is not better";
    play.Tap("Panel/RateMe");
    EXPECT_FALSE(play.Exists("Result/Panel"));
    play.Wait(1.f);
    EXPECT_EQ(play.Find("RateMeCanvas")->GetComponentInChildren<Text>()->GetText(), "Do you like Tiblo's Town?");
    play.Tap(play.Find("RateMeCanvas")->FindDeep("Close"));
    play.UntilReachable("Card/Continue");
    // After the dialogue has been closed the result returns without its rating button, so it
    // cannot be asked for twice.
    EXPECT_FALSE(play.Exists("Panel/RateMe"));
}

TEST_F(ClosingPanels, TheResultComesBackWhenTheDialogueCannotOpen) {
    EndGame(5, 5);
    const test::LogCapture missingDialogue;
    // Puts a resource of another class under the canvas's name, so the dialogue has nothing it can
    // open. The result must then be reachable at once, with no wait.
    Content::AddResource("RateMeModuleRes/RateMeCanvas", "class: PhysicsMaterial");
    play.Tap("Panel/RateMe");
    ASSERT_FALSE(RateMeModule::IsVisible());
    EXPECT_TRUE(play.CanReach("Card/Continue"));
}

TEST_F(ClosingPanels, TibloKeepsThrowingConfetti) {
    const auto panel = test::Spawn("{from: Games/CongratulationsPanel}");
    // The panel is still hidden at this point, so inactive children have to be included in the
    // search.
    const auto confetti = panel->GetComponentInChildren<ParticleSystem>(Inactive::Include);
    CongratulationsPanel::Show(1.f);
    play.Wait(0.9f);
    EXPECT_FALSE(play.Exists("Congratulations/Panel"));
    // Seeing the confetti start and settle twice proves that it repeats, while the jingle is heard
    // once.
    for (int throws = 0; throws < 2; ++throws) {
        play.Await("confetti", [&] { return confetti->IsPlaying(); });
        play.Await("it to settle", [&] { return !confetti->IsPlaying(); });
    }
    EXPECT_EQ(play.TimesHeard("final jingle"), 1);
    EXPECT_TRUE(play.CanReach("Card/Continue"));
}
