/*
 * Opens, closes and interrupts sliding panels and fills progress bars, checking the places and
 * amounts they settle on. The card panel is driven by taps and moves the camera along with its
 * drawer; the other panels are called directly and tested against each other or against their own
 * callbacks. The bars are fed in small steps through static calls or through an indicator that
 * passes its progress on to a larger one.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/interaction/panels/base_ui_panel.h"
#include "game/interaction/panels/panel_controller.h"
#include "game/interaction/panels/panel_move.h"
#include "game/interaction/stages/progress_bars.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// Members are built in the order they are declared, so the camera exists before the panel that
// shifts it.
class CardPanelSlide : public testing::Test {
protected:
    test::PlayDriver play;
    Ref<SceneObject> camera = test::Spawn("{at: [0, 0, -10], Camera: {}, RaycastOutput: {}}");
    // Up and Down lie 300 apart, and the drawer starts at Down. Opening it goes with a camera
    // shift from y = 0 to y = -3.
    Ref<PanelController> panel = test::Spawn(R"(
        Canvas: {}
        PanelController: {_topPosition: Up, _bottomPosition: Down, _panelRoot: Drawer, _panelButton: Button}
        children:
          - {name: Up, at: [0, -350]}
          - {name: Down, at: [0, -650]}
          - {name: Drawer, RectTransform: {position: [0, -650], size: [900, 300]}, Image: {}}
          - {name: Button, at: [600, 0], Image: {}, CharacterPanelButton: {}})")
                                     ->GetComponent<PanelController>();
};

TEST_F(CardPanelSlide, OpensByItsButtonAndClosesOnATouchOfTheEmptyRoom) {
    play.Tap("Button");
    play.Wait(0.3f);
    // This tap lands in mid slide and must be ignored; if it reversed the slide, the camera would
    // end at 0.
    play.Tap("Button");
    play.Wait(1.f);
    EXPECT_FLOAT_EQ(camera->Position().y, -3.f);

    // A touch on the drawer itself is not a touch of the empty room and leaves the panel open.
    play.Tap("Drawer");
    EXPECT_TRUE(panel->IsShown());
    play.Tap(play.AtShare(0.2f, 0.8f));
    play.Wait(1.1f);
    EXPECT_FLOAT_EQ(camera->Position().y, 0.f);
    EXPECT_FLOAT_EQ(play.Find("Drawer")->LocalPosition().y, -650.f);
}

TEST_F(CardPanelSlide, SurvivesBeingInterruptedInMidSlide) {
    play.Tap("Button");
    play.Wait(0.3f);
    // Hiding at once has to end the running slide as well, or it would go on to pull the camera
    // down.
    panel->HidePanelImmidatly();
    play.Wait(1.f);
    EXPECT_FLOAT_EQ(camera->Position().y, 0.f);

    play.Tap("Button");
    // Switching off and on again in mid slide must not leave the panel stuck: after the next tap
    // it is not shown, whereas in the test above such a second tap left it open.
    panel->SetEnabled(false);
    panel->SetEnabled(true);
    play.Tap("Button");
    EXPECT_FALSE(panel->IsShown());
}

TEST(SlidingPanels, OpeningOneSendsTheOtherBack) {
    const auto canvas = test::Spawn(R"({Canvas: {mode: overlay}, children: [{name: Open, at: [100, 0]},
        {name: A, RectTransform: {position: [900, 0]}, PanelMove: {_targetRect: Open, _panel: Body}, children: [{name: Body}]},
        {name: B, RectTransform: {position: [900, 0]}, PanelMove: {_targetRect: Open, _panel: Body}, children: [{name: Body}]}]})");
    // A has 0.6 s to open before B is shown, so B finds a panel to send back.
    for (const char* name : {"A", "B"}) {
        test::RunSeconds(0.6f);
        canvas->Find(name)->GetComponent<PanelMove>()->ShowPanel();
    }
    // A's body is switched off as soon as B is shown, before A has slid back to the 900 it started
    // from.
    EXPECT_FALSE(canvas->Find("A/Body")->IsActiveSelf());
    test::RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(canvas->Find("A")->LocalPosition().x, 900.f);
    EXPECT_FLOAT_EQ(canvas->Find("B")->LocalPosition().x, 100.f);
}

TEST(SlidingPanels, AShowThatIsCutShortNeverCompletes) {
    const auto panel = test::Spawn("{DefaultMovePanel: {_hiddenPos: [0, -400]}}")->GetComponent<BaseUIPanel>();
    std::string heard;
    panel->ShowHide(true, nullptr, [&] { heard += "shown"; });
    test::RunSeconds(0.5f);
    // Hiding after 0.5 s cuts the show short. Its callback is dropped for good, so "shown" must
    // not appear even later.
    panel->ShowHide(false, nullptr, [&] { heard += "hidden"; });
    test::RunSeconds(2.f);
    EXPECT_EQ(heard, "hidden");
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->AnchoredPosition().y, -400.f);
}

TEST(ProgressBars, EachStageFillsItsShareAndNoMore) {
    const auto bar =
        test::Spawn(R"({from: Care/Bar, ProgressBarController: {_fill: Fill, _totalSteps: 2, _icons: [A/Lit, B/Lit]},
        children: [{name: A, from: Care/Step}, {name: B, from: Care/Step}]})");
    // Called before any understeps are set, so it must add nothing to the fill.
    ProgressBarController::CompleteUnderstepStatic();
    ProgressBarController::SetUnderstepsStatic(2);
    // Two understeps were announced and three are completed. With two stages each one is worth
    // 0.5, so the third is ignored and the fill stops at 0.5 instead of 0.75.
    for (int step = 0; step < 3; ++step) ProgressBarController::CompleteUnderstepStatic();
    EXPECT_FLOAT_EQ(bar->Find("Fill")->GetComponent<Image>()->FillAmount(), 0.5f);
    EXPECT_EQ(bar->Find("A/Lit")->GetComponent<CanvasGroup>()->Alpha(), 1.f);
    EXPECT_EQ(bar->Find("B/Lit")->GetComponent<CanvasGroup>()->Alpha(), 0.f);
}

TEST(ProgressBars, SmallStepsBringTheStripToTheNextIcon) {
    const auto bar =
        test::Spawn(R"({ProgressIndicatorController: {filled: Strip, finaMaxPos: 600, _icons: [A/Lit, B/Lit]},
        UnderProcessFillIndicatorController: {progressController: ., filled: Strip, fillTime: 0.1},
        children: [{name: Strip, RectTransform: {size: [0, 10]}}, {name: A, from: Care/Step}, {name: B, from: Care/Step}]})");
    bar->GetComponent<ProgressIndicatorController>()->SetSteps(3);
    const auto small = bar->GetComponent<UnderProcessFillIndicatorController>();
    small->SetStep(2);
    // The next icon stays dark after the first small step and lights up after the second.
    for (const float lit : {0.f, 1.f}) {
        small->FillOneStep();
        test::RunSeconds(0.2f);
        EXPECT_EQ(bar->Find("B/Lit")->GetComponent<CanvasGroup>()->Alpha(), lit);
    }
    // Two small steps have brought the strip to 300, half of the 600 it can reach.
    EXPECT_FLOAT_EQ(small->Filled()->SizeDelta().x, 300.f);
}

}  // namespace
