// The painting classes that other scenes may use, apart from the nail scene.

#include <gtest/gtest.h>

#include "engine/input/gestures.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/house/diamonds/resource_components.h"
#include "game/painting/controls/buttons.h"
#include "game/painting/controls/item_dragging.h"
#include "game/painting/nails/main_game_controller.h"
#include "game/painting/strokes/line_tools.h"
#include "game/painting/strokes/paint_process_controller.h"
#include "game/painting/strokes/stamp_tools.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

/// Keeps its strokes, and counts how often it is asked to save them.
class Easel : public APaintProcessController {
public:
    template <class Tool>
    void Take(int brush = 0) {
        LinesParent = Owner();
        process = std::make_unique<Tool>();
        process->Init(LinesParent, nullptr, nullptr, 0);
        SetMaterialButton(brush);
    }
    void Save() override { ++saves; }

    int saves = 0;
};

class PaintingControls : public testing::Test {
protected:
    void SetUp() override {
        test::Spawn("{at: [0, 0, -10], Camera: {}}");
        easel = test::Spawn("{layer: 8, tag: workSpace, BoxCollider: {size: [8, 8]}}")->AddComponent<Easel>();
    }
    void Stroke(Vec2 from, Vec2 to, float seconds = 0.4f) { play.Drag(play.AtWorld(from), play.AtWorld(to), seconds); }

    test::PlayDriver play;
    Ref<Easel> easel;
};

TEST_F(PaintingControls, WithoutAToolOrATemplateNothingHappens) {
    easel->On_PinchOut({.touchCount = 2, .deltaPinch = 50});
    Stroke({-1, 0}, {1, 0});
    easel->Take<StickersNailPolishing>(99);
    Stroke({-1, 0}, {1, 0});
    EXPECT_FALSE(easel->GetComponentInChildren<Renderer>());

    easel->Take<StickersNailPolishing>(1);
    Stroke({-1, 0}, {1, 0});
    EXPECT_GT(easel->GetComponentsInChildren<Renderer>().size(), 20u);
    EXPECT_EQ(easel->saves, 0);
}

TEST_F(PaintingControls, ARibbonSkipsTinyMovesAndEndsAtTwoHundredPoints) {
    easel->Take<StarsNailPolishing>();
    Stroke({6, 0}, {7, 0});
    EXPECT_EQ(easel->Owner()->ChildCount(), 0) << "off the work area";
    play.Press(play.AtWorld({0, 0}));
    play.MoveTo(play.AtWorld({0.09f, 0}));
    const auto& points = easel->GetComponentInChildren<LineRenderer>()->points;
    EXPECT_EQ(points.size(), 2u);
    play.Scrub(easel, 6);
    play.Release();
    EXPECT_EQ(points.size(), 200u);
    EXPECT_EQ(easel->saves, 1);

    test::Spawn("{name: Kept, tag: flag}", easel->Owner());
    easel->Clean();
    play.Step();
    ASSERT_EQ(easel->Owner()->ChildCount(), 1);
    EXPECT_EQ(easel->Owner()->Child(0)->Name(), "Kept");
}

TEST_F(PaintingControls, ADraggedItemFollowsTheFingerAndGoesHome) {
    test::Spawn(R"({name: Hud, Canvas: {}, children: [{name: Shelf, at: [600, 0], children: [
        {name: Item, RectTransform: {size: [100, 100]}, Image: {}, ItemDragHandler: {canvas: Hud, index: 3}}]}]})");
    play.Step();
    const auto item = play.Find("Item");
    const Vec2 home = play.PointOf(item);
    int ended = 0;
    ItemDragHandler::endtDrag += [&](int index) { ended = index; };
    play.Press(item);
    play.MoveTo(play.AtShare(0.2f, 0.2f));
    EXPECT_LT(glm::distance(play.PointOf(item), play.AtShare(0.2f, 0.2f)), 1);
    play.Release();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(item->Parent()->Name(), "Shelf");
    EXPECT_LT(glm::distance(play.PointOf(item), home), 1);
}

TEST_F(PaintingControls, AButtonShakesOnlyAfterAQuietSpell) {
    const auto button = test::Spawn("{ButtonShaker: {delayIfInaction: 2}}");
    const auto isShaking = [&] { return button->LocalScale().x > 1.01f; };
    button->GetComponent<ButtonShaker>()->PlayDelayStartIfInaction();
    EXPECT_FALSE(play.RunUntil(isShaking, 1.5f));
    play.Tap(play.AtWorld({6, 0}));
    EXPECT_FALSE(play.RunUntil(isShaking, 1.5f));
    EXPECT_TRUE(play.RunUntil(isShaking, 1));
    play.Tap(play.AtWorld({6, 0}));
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
}

TEST(Diamonds, TheFirstVisitGivesAHundredWhichCanBeSpent) {
    const auto first = test::Spawn("{MainGameController: {}}"), second = test::Spawn("{MainGameController: {}}");
    const auto shop =
        test::Spawn("{Text: {}, ResourceView: {_text: .}, ResourceBilling: {_resourceType: Diamonds, _price: 50}}");
    test::RunFrames();
    EXPECT_EQ(shop->GetComponent<Text>()->GetText(), "100");

    const auto billing = shop->GetComponent<ResourceBilling>();
    int refusals = 0;
    billing->OnPurchaseFailed() += [&] { ++refusals; };
    for (int i = 0; i < 3; ++i) billing->Buy();
    EXPECT_EQ(refusals, 1);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("ResourceCount-Diamonds", -1), 0);
    EXPECT_EQ(Prefs::GetInt("ResourcePrevCount-Diamonds"), 50);
    EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Eggs)->Count(), 100);

    first->GetComponent<MainGameController>()->Initialize();
    second->GetComponent<MainGameController>()->Initialize();
    EXPECT_TRUE(first && !second);
}

}  // namespace
