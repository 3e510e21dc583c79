/*
 * Spawns small scenes from text, lets simulated time pass or sends touches through a PlayDriver,
 * then reads the objects to see how they reacted. The driver stands first in each test because its
 * clock and finger drive what follows. The waits sit just before and just after a time limit, so
 * changing a default delay means changing them too.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/features/attention/scaling.h"
#include "game/flow/features/drag/drag_handler.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// The camera is spawned before the canvas, and the child itself is returned rather than the canvas
// that wraps it.
Ref<SceneObject> SpawnOnCanvas(const std::string& child) {
    test::Spawn("{at: [0, 0, -10], Camera: {}}");
    return test::Spawn("{Canvas: {}, children: [" + child + "]}")->Child(0);
}

TEST(PulseIfInactive, PulsesAfterAQuietSpellUntilTouched) {
    test::PlayDriver play;
    const auto button = SpawnOnCanvas(
        "{Image: {sprite: common/ui/button_play}, Scaling: {_scaleOffset: [0.1, 0.1, 0]}, PulseIfInactive: {_pulsing: "
        ".}}");
    play.Wait(4.9f);
    EXPECT_EQ(button->LocalScale().x, 1.f);
    // 4.9 + 0.6 makes 5.5 quiet seconds, and the offset of 0.1 turns scale 1 into 1.1.
    play.Wait(0.6f);
    EXPECT_NEAR(button->LocalScale().x, 1.1f, 0.01f);
    play.Tap(button);
    play.Wait(4.5f);
    EXPECT_EQ(button->LocalScale().x, 1.f);
}

TEST(AutoClick, PressesOnceWhenTheChildHasKeptStill) {
    test::PlayDriver play;
    const auto button = SpawnOnCanvas(
        "{Image: {sprite: common/ui/button_play}, Button: {}, AutoClickButtonAfterTime: {}, "
        "ResetAutoclickTimerOnInput: {_autoClickButton: .}}");
    int presses = 0;
    button->GetComponent<Button>()->onClick += [&] { ++presses; };
    play.Wait(4.f);
    play.Tap(play.AtShare(0.1f, 0.1f));
    // 8.5 seconds have now passed since the spawn but only 4.5 since the tap, which restarted the
    // count without hitting the button.
    play.Wait(4.5f);
    EXPECT_EQ(presses, 0);
    play.Wait(12.f);
    EXPECT_EQ(presses, 1);
}

TEST(DragHandler, LeavesItsListOnlyWhenPulledSidewaysAndSpringsBack) {
    test::PlayDriver play;
    const auto list =
        SpawnOnCanvas(R"({name: List, RectTransform: {size: [300, 900]}, ScrollView: {content: Column}, children: [
        {name: Column, RectTransform: {size: [300, 900]}, children: [{name: Sticker, Image: {sprite: common/ui/star},
         DragHandler: {canvas: ../../.., scrollRect: List, holdTime: 1},
         EventTrigger: {beginDrag: [{to: ., call: DragHandler.OnBeginDrag}], drag: [{to: ., call: DragHandler.OnDrag}],
                        endDrag: [{to: ., call: DragHandler.OnEndDrag}]}}]}]})");
    const auto sticker = list->Find("Column/Sticker");
    play.Step();
    play.Press(sticker);
    play.MoveTo(play.AtWorld({1.f, 3.f}));
    // Holding for 2 seconds outlasts holdTime, yet a mainly upward pull still belongs to the list.
    play.Wait(2.f);
    EXPECT_FALSE(DragHandler::itemBeingDragged);
    play.MoveTo(play.AtWorld({4.f, 3.f}));
    EXPECT_EQ(DragHandler::itemBeingDragged, sticker);
    EXPECT_NEAR(sticker->Position().x, 4.f, 0.05f);
    play.Release();
    EXPECT_EQ(sticker->Parent()->Name(), "Column");
    EXPECT_NEAR(sticker->Position().x, 0.f, 0.01f);
    EXPECT_FALSE(list->GetComponent<ScrollView>()->IsEnabled());
}

}  // namespace
