/*
 * Plays simulated touches on draggable items, tools and dolls, then checks which events they raise
 * and where they come to rest. The fixture spawns a camera, so that world points can be turned
 * into touches, and keeps one string in which noted events add their names. Comparing that string
 * checks order and repetition together. A typical test makes an item at x = 1, subscribes to its
 * events, drags it through the driver and compares the text and the final position.
 */
#include "game/interaction/drag/drag_item.h"

#include <gtest/gtest.h>

#include "engine/render/drawable.h"
#include "game/flow/container/di_container.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/drag/character_drag.h"
#include "game/interaction/drag/items_base.h"
#include "game/interaction/drag/minigame_area.h"
#include "game/interaction/stages/stage_base.h"
#include "game/interaction/touch/input_information.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Lock = GlobalSceneInteractionController;

namespace {

class Dragging : public testing::Test {
protected:
    // Members are initialised before this body runs, so the driver already exists when the camera
    // is spawned.
    Dragging() { test::Spawn("{at: [0, 0, -10], Camera: {}}"); }

    // The component text is spliced into a scene node, so it must be a complete "Name: {fields}"
    // entry. The circle collider gives the touch something to hit.
    template <class T>
    Ref<T> Make(const std::string& component) {
        const auto item =
            test::Spawn("{at: [1, 0], SortingGroup: {}, CircleCollider: {}, " + component + "}")->GetComponent<T>();
        // One step passes before the item is handed out, so tests touch an item that has been
        // through a frame.
        play.Step();
        return item;
    }
    // The name is copied into the handler, but the fixture is held by pointer, so a noted event
    // must not fire once the fixture is gone.
    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event += [this, name](Args...) { heard += name + " "; };
    }

    test::PlayDriver play;
    std::string heard;
};

TEST_F(Dragging, ADragRaisesItsEventsInOrderAndLiftsTheItemMeanwhile) {
    const auto item = Make<DragItem>("DragItem: {_dragOrder: 7}");
    Note(DragItem::OnClickDownStatic, "DOWN");
    Note(DragItem::OnBeginDragStatic, "BEGIN");
    Note(DragItem::OnClickUpStatic, "UP");
    Note(DragItem::OnEndDragStatic, "END");
    Note(item->OnClickDown, "down");
    Note(item->OnDragBegin, "begin");
    Note(item->OnClickUp, "up");
    Note(item->OnDragEnd, "end");
    const auto group = item->GetComponent<SortingGroup>();

    play.Press(item);
    play.MoveTo(play.AtWorld({-3, 2}));
    // Checked while the finger is still down: the item is lifted to the UI layer at its
    // _dragOrder, and the release has to undo this.
    EXPECT_EQ(group->sortingLayer, SortingLayer::UI);
    EXPECT_EQ(group->sortingOrder, 7);
    play.Release();

    // A release raises both "up" events twice, in mirrored order. The drag's end then reports to
    // the item first and to the static event last, the reverse of the press and the begin.
    EXPECT_EQ(heard, "DOWN down BEGIN begin UP up up UP end END ");
    EXPECT_EQ(group->sortingLayer, SortingLayer::Default);
    EXPECT_NEAR(item->Owner()->Position().x, -3.f, 0.02f);

    // A static event outlives the item, so its subscriptions have to go when the item is
    // destroyed, or handlers would leak into later tests.
    DestroyImmediate(item->Owner());
    EXPECT_TRUE(DragItem::OnClickDownStatic.IsEmpty());
}

TEST_F(Dragging, TheLockHoldsItemsStillUntilItsSceneGoes) {
    const auto item = Make<DragItem>("DragItem: {}");
    const auto lock = test::Spawn("{GlobalSceneInteractionController: {}}");
    Note(item->OnClickDown, "down");
    Note(item->OnClickUp, "up");
    Lock::DisableSceneInteractionStatic();
    // Locking twice is deliberate: destroying the lock's object must free the items after two
    // calls as well as after one.
    Lock::DisableSceneInteractionStatic();
    play.Drag(item, play.AtWorld({-3, 2}));
    // The press is swallowed but the release still comes through, once instead of the two times of
    // a real drag.
    EXPECT_EQ(heard, "up ");
    EXPECT_EQ(item->Owner()->Position().x, 1.f);

    DestroyImmediate(lock);
    EXPECT_TRUE(item->isInteractive());
}

TEST_F(Dragging, AHeldToolLeavesTheFingerWhenItsPanelGoes) {
    const auto tool = Make<ItemsBase>("ItemsBase: {}");
    Note(tool->OnMoveToPanel, "home");
    play.Press(tool);
    play.MoveTo(play.AtWorld({-3, 2}));
    // The panel goes back while the tool is held. The later move and release must neither drag the
    // tool again nor send it home a second time.
    StageWithInstrumentPanel::OnMovePanelBack();
    play.MoveTo(play.AtWorld({-3, -2}), 1.f);
    play.Release();
    play.Wait(0.5f);
    EXPECT_EQ(heard, "home ");
    EXPECT_EQ(tool->Owner()->Position(), Vec3(1, 0, 0));
    EXPECT_TRUE(tool->isInteractive());
}

TEST_F(Dragging, ASwitchedOffRelayPassesOnOnlyPressAndRelease) {
    const auto item = Make<Zelvaro::Drag>("Zelvaro.Drag: {}");
    Note(item->OnHandDown, "down");
    Note(item->OnHandUp, "up");
    Note(item->OnStopDrag, "stop");
    play.Drag(item, play.AtWorld({-3, 2}));
    // From here the relay still reports press and release but neither moves nor raises OnStopDrag,
    // so the item stays at x = -3, where the first drag left it.
    item->Interact(false);
    play.Drag(item, play.AtWorld({3, 2}));
    EXPECT_EQ(heard, "down up stop down up ");
    EXPECT_NEAR(item->Owner()->Position().x, -3.f, 0.02f);
}

TEST_F(Dragging, ADollIsDroppedIntoThePanelOrSnapsIntoAnArea) {
    test::Spawn("{at: [-4, -3], BoxCollider: {size: [3, 3], trigger: true}, ViewportCharacterPanel: {}}");
    test::Spawn(R"({at: [4, 2], BoxCollider: {size: [3, 3], trigger: true}, MinigameArea: {_bottomPosition: Spot},
                    children: [{name: Spot, at: [0, -1]}]})");
    const auto doll = Make<Zelvaro::CharacterDrag>("Zelvaro.CharacterDrag: {}");
    play.Press(doll);
    play.MoveTo(play.AtWorld({4.5f, 2.5f}));
    play.Release();
    // The drop at (4.5, 2.5) is inside the area, so the doll snaps to Spot: the area's (4, 2) plus
    // the child's (0, -1) gives (4, 1).
    EXPECT_EQ(doll->Owner()->Position(), Vec3(4, 1, 0));

    // Subscribed after the first drop, so the text covers the panel drop alone.
    Note(doll->EnterInPanel, "in");
    Note(doll->OnClickUpCharacterDrag, "up");
    Note(Zelvaro::CharacterDrag::OnEnterViewport, "over");
    play.Drag(doll, play.AtWorld({-4, -3}));
    EXPECT_EQ(heard, "over up in over up ");
}

TEST_F(Dragging, AnAreaPosesAHouseDollAndPopsItsCloudsWhileSheStays) {
    play.Start();
    const auto area = test::Spawn(R"({at: [50, 0], BoxCollider: {size: [2, 4], trigger: true},
        MinigameArea: {_bottomPosition: Spot, _cloudsList: [A, B], _animatorParameters: Joi},
        children: [{name: Spot, at: [0, -1]}, {name: A, active: false, scale: 0}, {name: B, active: false, scale: 0}]})");
    const auto doll = test::Spawn("{from: Characters/DollHouseCharacter, active: false, at: [50.5, 0]}");
    // She is spawned inactive and injected part by part, inactive children included, so that her
    // components have their services before she is switched on.
    for (const auto& part : doll->GetComponentsInChildren<Component>(Inactive::Include))
        DiContainer::Container().TryInjectInto(part);
    doll->SetActive(true);
    play.Wait(1.f);
    EXPECT_EQ(doll->GetComponent<CharacterAnimatorController>()->Parameter(), AnimatorParameters::Joi);
    // She starts at 50.5, within the area's 49 to 51, and is moved to Spot at (50, -1) without any
    // touch.
    EXPECT_EQ(doll->Position(), Vec3(50, -1, 0));
    EXPECT_FLOAT_EQ(area->Find("B")->LocalScale().x, 0.7f);

    // At x = 60 she is outside the area, so the clouds have to go again.
    doll->SetPosition({60, 0, 0});
    play.Wait(1.f);
    EXPECT_FALSE(area->Find("A")->IsActiveSelf());
}

}  // namespace
