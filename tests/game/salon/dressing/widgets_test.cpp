/*
 * Spawns small scenes from inline text and drives the dressing room's widgets through their public
 * calls and a tap. The list panels and the OK button are judged by which child objects are active.
 * The camera test lets simulated seconds pass, since its moves take time.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/salon/dressing/widgets/camera_movement.h"
#include "game/salon/dressing/widgets/dressing_widgets.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(DressingWidgets, ShowingAListClosesTheOthersButTogglingDoesNot) {
    const char* list = "{ScrollPanelMove: {_panel: Items}, children: [{name: Items, active: false}]}";
    const auto a = test::Spawn(list)->GetComponent<ScrollPanelMove>(),
               b = test::Spawn(list)->GetComponent<ScrollPanelMove>();
    const auto open = [&] {
        return std::pair(a->Owner()->Child(0)->IsActiveSelf(), b->Owner()->Child(0)->IsActiveSelf());
    };
    a->ShowPanel();
    b->ShowPanel();
    EXPECT_EQ(open(), std::pair(false, true));
    // Toggling opens a while b stays open. The ShowPanel call that follows finds b already open,
    // so it must not close a.
    a->ShowHidePanel();
    b->ShowPanel();
    EXPECT_EQ(open(), std::pair(true, true));
}

TEST(DressingWidgets, AnItemShowsTheOkButtonAndCanMakeItsOwnIcon) {
    const auto screen = test::Spawn("{OkButtonDressingPanel: {_okButton: Ok}, children: [{name: Ok, active: false}]}");
    const auto item = test::Spawn("{SVGImageCustom: {sprite: dolls/panels/card}, UIItemDressing: {_group: Hat}}")
                          ->GetComponent<UIItemDressing>();
    PointerEvent tap;
    item->OnPointerClick(tap);
    EXPECT_TRUE(screen->Find("Ok")->IsActiveSelf());

    item->CreateImage();
    const auto icon = item->Owner()->Child(0);
    icon->AddComponent<RenameUIAsSVGSprite>()->Rename();
    // The name is the last part of the sprite path, so dolls/panels/card gives card.
    EXPECT_EQ(icon->Name(), "card");
    EXPECT_NEAR(icon->GetComponent<RectTransform>()->Size().y, 85.f, 0.01f);
}

TEST(DressingWidgets, TheCameraZoomsInAndFindsItsWayBack) {
    const auto camera = test::Spawn("{tag: MainCamera, at: [1, 0, -7], Camera: {size: 4}, CameraMovement: {}}");
    const auto movement = camera->GetComponent<CameraMovement>();
    test::RunFrames();
    // The target's z of 5 is not taken over: the camera ends at z -10. The way back restores its
    // own z of -7 as well as the size of 4.
    movement->MoveTo(test::Spawn("{at: [3, 2, 5]}"), 0.5f);
    movement->ScaleTo(2, 0.5f);
    test::RunSeconds(0.6f);
    EXPECT_EQ(camera->Position(), Vec3(3, 2, -10));
    movement->SetStartPosNSize(0.5f);
    test::RunSeconds(0.6f);
    EXPECT_EQ(camera->Position(), Vec3(1, 0, -7));
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 4.f);
}
