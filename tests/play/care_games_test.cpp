/*
 * Plays the hair, face and nail rooms by touch, as a child would, and checks what is saved, heard
 * and shown. The shared steps of the base class cover the routine stretches of a game, and a test
 * takes over by hand where the timing or the touch itself matters. Choices are checked against the
 * saved progress rather than the picture. Scenes are entered with the tutorial marked complete,
 * except in the two tests that are about the tutorial.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/stages/scene_controller.h"
#include "game/interaction/touch/interactive_object.h"
#include "game/salon/dressing/dressing_buttons.h"
#include "game/salon/dressing/dressing_panel.h"
#include "game/salon/face/face_parts.h"
#include "game/salon/hair/hair_props.h"
#include "game/salon/hair/styling_stages.h"
#include "game/salon/nails/hand.h"
#include "game/salon/nails/nail_tools.h"
#include "tests/play/steps/care_steps.h"
#include "tests/support/play_game.h"

using namespace engine;

namespace {

class CareGames : public test::CareSteps {
protected:
    void Visit(const std::string& scene) {
        // Stored before the scene starts, so that the scene finds the tutorial complete as it
        // loads. A test about the tutorial calls play.Start itself.
        Prefs::SetInt(TutorialKeys::kComplete, 1);
        play.Start(scene);
    }
    static ::Progress& Saved() { return GetService<IPersistentProgressService>()->Progress(); }
    // Searches the last saved container, of which there must be at least one, and returns the
    // index of the first entry of that group. No entry gives -1, which cannot be mistaken for
    // index 0.
    static int SavedItem(ClothGroup group) {
        for (const DressData& worn : Saved().Characters.Containers.back().DressData) {
            if (worn.Type == group) return worn.Index;
        }
        return -1;
    }
};

TEST_F(CareGames, TheHairSalonGivesTheChosenStyleAndColour) {
    Visit("HairSalon");
    EXPECT_FALSE(play.Exists("Hud/Ok"));
    ChooseHair(2, 2);
    DoHair();
    EXPECT_EQ(SavedItem(ClothGroup::Hair), chosenStyle);
    EXPECT_EQ(SavedItem(ClothGroup::HairColor), chosenColour);
    EXPECT_TRUE(play.Heard("care_shower"));
    EXPECT_TRUE(play.Heard("SFX_dryer_loop"));
}

TEST_F(CareGames, TheFirstHairVisitPointsAtAStyleAndMovesTheTutorialOn) {
    Prefs::SetInt(TutorialKeys::kStep, 2);
    play.Start("HairSalon");
    play.Await("the hand", [&] { return play.Exists("Hint"); });
    ChooseHair(0, -1);
    // The hand must still be gone 2.5 s after the choice, not merely at the moment of the tap.
    play.Wait(2.5f);
    EXPECT_FALSE(play.Exists("Hint"));
    DoHair();
    EXPECT_EQ(Prefs::GetInt(TutorialKeys::kStep), 4);
}

TEST_F(CareGames, TheDyedDollRejoicesOnceAndGoesBackToTheSalonThoughTheChildBrushesOn) {
    Visit("HairSalon");
    ChooseHair(2, 2);
    DoHairUpToTheDye();
    const auto poses = play.Find<CharacterAnimatorController>();
    Take("Brush");
    // The pose is looked at after each stroke, so brushing stops with the stroke that sets off the
    // joy. If 20 strokes do not bring it, the assertion below ends the test.
    for (int strokes = 0; strokes < 20 && poses->Parameter() != AnimatorParameters::Joi; ++strokes)
        play.Scrub("HairArea", 0.2f);
    ASSERT_EQ(poses->Parameter(), AnimatorParameters::Joi);

    const float rejoiced = Time::Now(), joy = poses->GetClipLength(AnimatorParameters::Joi);
    ASSERT_GT(joy, 0.f);
    ASSERT_TRUE(play.RunUntil([] { return test::game::IsCovered(); }, joy + 1.f)) << "the finger is still down";
    // The clip must play once and no more. If it lasts 2 s, the screen has to be covered between
    // 1.9 and 2.1 s after the joy began.
    EXPECT_NEAR(Time::Now() - rejoiced, joy, 0.1f);
    EXPECT_EQ(poses->Parameter(), AnimatorParameters::IdleOpenEyes);
    play.Release();
    play.UntilScene(kSalon);
}

TEST_F(CareGames, LeavingInMidWashKeepsHerHairstyle) {
    Visit("HairSalon");
    ChooseHair(2, -1);
    ASSERT_NE(chosenStyle, 1);
    // Nothing has been washed yet, so the style must have been saved without the rest of the game
    // being played.
    play.Tap("Hud/Back");
    play.UntilScene("BeautySalonRework");
    EXPECT_EQ(SavedItem(ClothGroup::Hair), chosenStyle);
}

TEST_F(CareGames, HalfAWashIsFinishedForTheChildAndLeavesTheRinseAlone) {
    Visit("HairSalon");
    ChooseHair(0, -1);
    Take("Shower");
    // The finger passes 0.8 to the right of each drop and slightly above it. Four drops are only
    // part of the wash; the rest is left to the game.
    for (const char* drop : {"Wet8", "Wet6", "Wet4", "Wet2"})
        play.MoveTo(play.AtWorld(Vec2(play.Find(drop)->Position()) + Vec2(0.8f, 0.1f)));
    play.Release();
    // Still Wet at 1.5 s after the release and Lather at 2.5 s: the game has to finish the stage
    // somewhere between the two.
    play.Wait(1.5f);
    EXPECT_EQ(Stage(), "Wet");
    EXPECT_LT(Progress(), 1.f);
    play.Wait(1.f);
    EXPECT_EQ(Stage(), "Lather");
    // Drops on inactive objects count too, so a finish that spilled over into a later stage would
    // show up here.
    for (const auto& drop : FindAll<Drop>(Inactive::Include))
        EXPECT_EQ(drop->IsWet(), drop->Owner()->Name().starts_with("Wet")) << drop->DebugName();
}

TEST_F(CareGames, FaceCareGoesFromFoamToCream) {
    Visit("FaceCare");
    DoFaceUpToLastDab();
    bool wasTaskDone = false;
    // Read inside the event, so it tells whether the task was already complete when the level
    // ended, not just by the time the salon opened.
    SceneController::OnCompleteLevel += [&] { wasTaskDone = Saved().Player.CurrentTask->Completed; };
    play.Rub("Cream3/Dab", 1.f);
    play.UntilScene("BeautySalonRework");
    EXPECT_TRUE(wasTaskDone);
}

TEST_F(CareGames, FaceCaresStarsLieClearOfTheDollAtEveryShape) {
    Visit("FaceCare");
    play.Wait(1.f);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1680, 720}}) {
        Screen::SetSize(width, height);
        // A few frames for the layout to follow the new size before the areas are measured.
        play.Step(3);
        EXPECT_FALSE(play.AreaOf("Hud/Bar").Overlaps(play.AreaOf("Body/Torso"))) << width << "x" << height;
    }
}

TEST_F(CareGames, InTheTutorialTheLastDabIsTheOnlyWayOnAndTheLockShutsIt) {
    play.Start("FaceCare");
    DoFaceUpToLastDab();
    EXPECT_FALSE(play.Exists("Hud/Home"));
    EXPECT_TRUE(play.CanTouchSomething()) << "a dab takes nothing but a drag";
    GlobalSceneInteractionController::DisableSceneInteractionStatic();
    EXPECT_FALSE(play.CanTouchSomething());
}

TEST_F(CareGames, TheHandIsCreamedFiledAndTrimmedOnceEach) {
    Visit("NailSalonPrepare");
    Take("Tube");
    play.MoveTo("Hand/Cream");
    play.Release();
    // Touching the hand again, as the parked tube does when the hand wiggles, must not skip the filing.
    const auto cream = play.Find<CreamOnHand>();
    // Away from the hand first and then onto it, so that the second position makes a fresh
    // contact.
    for (const bool isThere : {false, true}) {
        cream->Owner()->SetLocalPositionXY(isThere ? Vec2(1.f, 1.f) : Vec2(-9.f, 0.f));
        play.Wait(0.1f);
    }
    cream->Owner()->SetLocalPositionXY({0.f, -0.3f});

    const auto nails = FindAll<NailPrepare>();
    for (const auto& nail : nails) {
        play.Await("the next nail", [&] { return nail->Owner()->Find("Arrow")->IsActiveSelf(); });
        Take("File");
        play.MoveTo(nail);
        play.Release();
        play.Await("a smooth nail", [&] { return !nail->Owner()->Find("Scratches")->IsActiveSelf(); });
    }
    play.Wait(0.25f);
    // One more stroke over a nail already filed. The sound count must stay at 5, and progress at
    // 2/3, with cream and filing done and trimming to come.
    play.Drag("File", nails.back(), 0.1f);
    play.Wait(2.f);
    EXPECT_EQ(play.TimesHeard("SFX_nail_file"), 5);
    EXPECT_NEAR(Progress(), 2.f / 3.f, 0.001f);

    // Goes backwards and does not wait for the nail's own arrow, unlike the filing. The thumb's
    // arrow is expected before every cut, the last included.
    for (auto nail = nails.rbegin(); nail != nails.rend(); ++nail) {
        EXPECT_TRUE(play.Exists("Thumb/Nail/Arrow"));
        Take("Clippers");
        play.MoveTo(*nail);
        play.Release();
        play.Await("a trimmed nail", [&] { return (*nail)->IsTrimmed(); });
    }
    play.Await("the hand's hint", [&] { return play.Exists("Hint"); });
    EXPECT_NEAR(Progress(), 1.f, 0.001f);
    // One rub of 0.6 must leave the scene open, even a second later; another one must finish it.
    play.Rub("Hand/Cream", 0.6f);
    play.Wait(1.f);
    EXPECT_EQ(play.Scene(), "NailSalonPrepare");
    play.Rub("Hand/Cream", 0.6f);
    play.UntilScene("Paint");
}

/// Where a child brings the clippers: to the top of the long part that the arrow points at, or to the arrowhead's tip.
enum class Aim { Top, Arrowhead };

class Clippers : public CareGames, public testing::WithParamInterface<Aim> {
protected:
    // Picks the point in the sprite's own space and then transforms it to the world, so it stays
    // on the arrow's lower end or the nail's upper edge however the finger is tilted.
    Vec2 AimAt(const NailPrepare& nail) const {
        const auto arrow = nail.Owner()->Find("Arrow");
        if (GetParam() == Aim::Arrowhead) {
            const Rect picture = arrow->GetComponent<SpriteRenderer>()->LocalBounds();
            return Vec2(arrow->TransformPoint({picture.Center().x, picture.Min().y, 0.f}));
        }
        const Rect part = nail.BadNail()->GetComponent<SpriteRenderer>()->LocalBounds();
        return Vec2(nail.BadNail()->TransformPoint({part.Center().x, part.Max().y, 0.f}));
    }
};

TEST_P(Clippers, CarriedToWhereTheArrowPointsCutThatNail) {
    constexpr float kOneFrame = 1.f / 60.f;
    Visit("NailSalonPrepare");
    PrepareHandUpToTheClippers();
    for (const auto& nail : FindAll<NailPrepare>()) {
        SCOPED_TRACE(nail->Owner()->Parent()->Name());
        play.Await("its arrow", [&] { return nail->Owner()->Find("Arrow")->IsActiveSelf(); });
        play.Wait(1.f);
        // In from beyond the fingertip: on the way from the tray they might meet another long nail first, and cut that.
        const Vec2 aim = AimAt(*nail), hand = Vec2(play.Find("Hand")->Position());
        play.Press("Clippers");
        // Two units past the aim, on the line from the hand through it: with the hand at (0, 0)
        // and the aim at (0, 3), this is (0, 5). Taking one frame, the move jumps there instead of
        // sweeping across other nails.
        play.MoveTo(play.AtWorld(aim + 2.f * Normalized(aim - hand)), kOneFrame);
        ASSERT_TRUE(play.Find<Tweezers>()->isInteractive()) << "they have met nothing yet";
        play.MoveTo(play.AtWorld(aim));
        play.Wait(0.1f);
        play.Release();
        EXPECT_TRUE(play.RunUntil([&] { return nail->IsTrimmed(); }, 1.f));
        play.Wait(1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Aims, Clippers, testing::Values(Aim::Top, Aim::Arrowhead),
                         [](const auto& aim) { return std::string(aim.param == Aim::Top ? "Top" : "Arrowhead"); });

}  // namespace
