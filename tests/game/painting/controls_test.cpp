// The painting classes that other scenes may use, apart from the nail scene.

#include <gtest/gtest.h>

#include "engine/input/gestures.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/house/diamonds/resource_components.h"
#include "game/interaction/widgets/list_widgets.h"
#include "game/painting/controls/buttons.h"
#include "game/painting/controls/draw_line.h"
#include "game/painting/controls/item_dragging.h"
#include "game/painting/controls/ui_item.h"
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
    // Strokes become children of the easel itself, so tests can count them through Owner().
    // Assigning process drops the tool taken before, and the brush is chosen only once the new
    // tool has been initialised.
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
    // The work area is 8 units wide and centred on the origin, so it ends at 4. The tests use x =
    // 6 as a point outside it.
    void SetUp() override {
        test::Spawn("{at: [0, 0, -10], Camera: {}}");
        easel = test::Spawn("{layer: 8, tag: workSpace, BoxCollider: {size: [8, 8]}}")->AddComponent<Easel>();
    }
    void Stroke(Vec2 from, Vec2 to, float seconds = 0.4f) { play.Drag(play.AtWorld(from), play.AtWorld(to), seconds); }

    test::PlayDriver play;
    Ref<Easel> easel;
};

TEST_F(PaintingControls, WithoutAToolOrATemplateNothingHappens) {
    // The pinch and the stroke come before any Take, so the easel has to cope with having no tool.
    easel->On_PinchOut({.touchCount = 2, .deltaPinch = 50});
    Stroke({-1, 0}, {1, 0});
    // No template answers to brush 99, so the stroke must leave no renderer and must not fail.
    easel->Take<StickersNailPolishing>(99);
    Stroke({-1, 0}, {1, 0});
    EXPECT_FALSE(easel->GetComponentInChildren<Renderer>());

    easel->Take<StickersNailPolishing>(1);
    Stroke({-1, 0}, {1, 0});
    // The same stroke with brush 1 stamps many separate stickers along its two units, and none of
    // them asks for a save.
    EXPECT_GT(easel->GetComponentsInChildren<Renderer>().size(), 20u);
    EXPECT_EQ(easel->saves, 0);
}

TEST_F(PaintingControls, ARibbonSkipsTinyMovesAndEndsAtTwoHundredPoints) {
    easel->Take<StarsNailPolishing>();
    // Both ends lie beyond the edge at x = 4, so not even an empty line may be created.
    Stroke({6, 0}, {7, 0});
    EXPECT_EQ(easel->Owner()->ChildCount(), 0) << "off the work area";
    play.Press(play.AtWorld({0, 0}));
    play.MoveTo(play.AtWorld({0.09f, 0}));
    // A reference to the live list, so the later checks see points as they are added. It is last
    // used before Clean, which removes the line that owns it.
    const auto& points = easel->GetComponentInChildren<LineRenderer>()->points;
    // A move of 0.09 is below the smallest step, so the line still has just the two points it
    // began with.
    EXPECT_EQ(points.size(), 2u);
    play.Scrub(easel, 6);
    play.Release();
    EXPECT_EQ(points.size(), 200u);
    // The whole press asks for one save, not one for each point.
    EXPECT_EQ(easel->saves, 1);

    // The flag tag is what spares this child: Clean removes the ribbon beside it and leaves this
    // one.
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
    // The handler receives the index given in the scene, 3, so a value other than the initial 0
    // also proves that the drag end was reported.
    ItemDragHandler::endtDrag += [&](int index) { ended = index; };
    play.Press(item);
    play.MoveTo(play.AtShare(0.2f, 0.2f));
    EXPECT_LT(glm::distance(play.PointOf(item), play.AtShare(0.2f, 0.2f)), 1);
    play.Release();
    EXPECT_EQ(ended, 3);
    // The item must be under its shelf again as well as at its old point, whatever its parent was
    // during the drag.
    EXPECT_EQ(item->Parent()->Name(), "Shelf");
    EXPECT_LT(glm::distance(play.PointOf(item), home), 1);
}

TEST_F(PaintingControls, AButtonShakesOnlyAfterAQuietSpell) {
    const auto button = test::Spawn("{ButtonShaker: {delayIfInaction: 2}}");
    const auto isShaking = [&] { return button->LocalScale().x > 1.01f; };
    button->GetComponent<ButtonShaker>()->PlayDelayStartIfInaction();
    // With a delay of 2, 1.5 seconds are too few. The tap, although far from the button, starts
    // the count again, so another 1.5 pass quietly and the shake begins within the following
    // second.
    EXPECT_FALSE(play.RunUntil(isShaking, 1.5f));
    play.Tap(play.AtWorld({6, 0}));
    EXPECT_FALSE(play.RunUntil(isShaking, 1.5f));
    EXPECT_TRUE(play.RunUntil(isShaking, 1));
    play.Tap(play.AtWorld({6, 0}));
    // A tap during the shake puts the scale back to exactly 1 at once, with no frames left to
    // settle.
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
}

TEST_F(PaintingControls, AClickChoosesAnItemAmongItsOwnKindOnly) {
    const auto item = [](const std::string& name, const std::string& kind, bool selectable) {
        return test::Spawn(
                   "{name: " + name + ", UIItem: {paintingType: " + kind +
                   (selectable ? ", _selectable: Tick}, children: [{name: Tick, UI.SelectedHighlight: {}}]}" : "}}"))
            ->GetComponent<UIItem>();
    };
    const auto red = item("Red", "NAIL_POLISH", true), blue = item("Blue", "NAIL_POLISH", true);
    const auto star = item("Star", "STICKERS", true), bare = item("Bare", "NAIL_POLISH", false);
    // The highlight is used without a test for null, so this must not be asked about bare, which
    // is built without a Tick child.
    const auto chosen = [](Ref<UIItem> each) {
        return each->GetComponentInChildren<UI::SelectedHighlight>()->IsSelected();
    };
    // The star is chosen first and must stay chosen through all the clicks below, since those come
    // from another painting type.
    star->Click();
    red->Click();
    EXPECT_TRUE(chosen(red) && chosen(star));
    blue->Click();
    EXPECT_TRUE(!chosen(red) && chosen(blue) && chosen(star));
    blue->Owner()->SetActive(false);
    red->Click();
    blue->Owner()->SetActive(true);
    EXPECT_TRUE(chosen(blue) && chosen(red)) << "a hidden item hears nothing";
    bare->Click();
    EXPECT_TRUE(!chosen(red) && !chosen(blue) && chosen(star)) << "one that cannot show it is chosen is still clicked";
}

TEST_F(PaintingControls, AStickerIsDroppedOnTheFirstTargetOnly) {
    test::Spawn("{at: [2, 0], BoxCollider: {size: [2, 2]}, StickersDropHandler: {}}");
    test::Spawn("{at: [2.5, 0], BoxCollider: {size: [2, 2]}, StickersDropHandler: {}}");
    const auto sticker = test::Spawn(
                             "{Image: {}, children: [{name: Clone, active: false, Image: {}}], "
                             "StickersDragHandler: {imageClone: Clone}}")
                             ->GetComponent<StickersDragHandler>();
    play.Step();
    test::LogCapture log;
    // The targets cover x from 1 to 3 and from 1.5 to 3.5, so 2.2 lies in both and must still log
    // one drop. The log count runs on over both rounds: -2 hits neither target, so it stays at 1.
    for (const auto& [at, drops] : {std::pair{Vec2(2.2f, 0), 1}, {Vec2(-2, 0), 1}}) {
        play.Press(play.AtWorld(at));
        sticker->OnBeginDrag();
        // Clone is inactive in the scene, so it is found only while the drag shows it and is gone
        // again after OnEndDrag.
        EXPECT_TRUE(play.Exists("Clone"));
        sticker->OnEndDrag();
        play.Release();
        EXPECT_FALSE(play.Exists("Clone"));
        EXPECT_EQ(log.Count("STAND!"), drops) << "so far, after " << at.x;
    }
}

TEST_F(PaintingControls, TheFinalButtonSlidesInAndOut) {
    const auto hud = test::Spawn(R"({Canvas: {}, FinalCanvasController: {finalButton: Done, duration: 0.5},
        children: [{name: Done, RectTransform: {anchor: top, position: [30, 200], size: [100, 100]}}]})");
    const auto button = RectTransform::Of(hud->Find("Done"));
    // Hiding brings the button back to 200, its height in the scene. With a duration of 0.5, it is
    // still on its way after 0.25 seconds and has arrived after 0.55, with x left at 30.
    for (const auto& [show, y] : {std::pair{true, -43.f}, {false, 200.f}}) {
        hud->GetComponent<FinalCanvasController>()->ShowButton(show);
        test::RunSeconds(0.25f);
        EXPECT_NE(button->AnchoredPosition().y, y);
        test::RunSeconds(0.3f);
        EXPECT_EQ(button->AnchoredPosition(), Vec2(30, y));
    }
}

TEST_F(PaintingControls, AFingerLineSkipsTinyMovesAndStopsWhenAsked) {
    Content::AddResource("Test/Line", "{LineRenderer: {}}");
    const auto pen = test::Spawn("{DrawLine: {lineTemplate: {template: Test/Line}}}")->GetComponent<DrawLine>();
    play.Step();
    const auto line = FindAll<LineRenderer>().front();
    EXPECT_EQ(line->points.at(0), Vec3(0));
    EXPECT_EQ(line->points.at(1), Vec3(0));
    // The line already starts with two points at the origin, so the strokes are counted from this
    // size on.
    const std::size_t before = line->points.size();
    // The second point is only about 0.07 from the first and is skipped, so three presses add two
    // points.
    for (const Vec2& at : {Vec2(1, 0), Vec2(1.05f, 0.05f), Vec2(1, 1)}) {
        play.Press(play.AtWorld(at));
        play.Step();
        play.Release();
    }
    ASSERT_EQ(line->points.size(), before + 2);
    EXPECT_NEAR(line->points.back().y, 1.f, 0.01f);
    // The camera stands at z = -10, so a pressed point has to be brought onto the drawing plane at
    // z = 0.
    EXPECT_EQ(line->points.back().z, 0.f);
    pen->StopDraw();
    play.Press(play.AtWorld({-2, -2}));
    play.Step();
    EXPECT_EQ(line->points.size(), before + 2);
    play.Release();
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
    // The first two purchases take 100 down to 50 and then to 0, and the third is refused because
    // 50 is no longer there.
    for (int i = 0; i < 3; ++i) billing->Buy();
    EXPECT_EQ(refusals, 1);
    Prefs::Reload();
    // The default of -1 tells a stored 0 from a missing key. Reload comes without a Save here, so
    // the purchases must have written themselves. The previous count of 50 is the one before the
    // last successful purchase.
    EXPECT_EQ(Prefs::GetInt("ResourceCount-Diamonds", -1), 0);
    EXPECT_EQ(Prefs::GetInt("ResourcePrevCount-Diamonds"), 50);
    EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Eggs)->Count(), 100);

    first->GetComponent<MainGameController>()->Initialize();
    second->GetComponent<MainGameController>()->Initialize();
    // Only one controller may remain: the one initialised first survives, and the reference to the
    // second turns false.
    EXPECT_TRUE(first && !second);
}

}  // namespace
