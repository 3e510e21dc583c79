/*
 * Builds canvases from scene text and checks where their parts stand, which component a lookup
 * finds, what a touch would hit and which colours reach the screen. Most tests change something,
 * run frames so that layout and drawing catch up, and compare again. Where a look comes without a
 * frame in between, that is the point of the check: the change has to count at once. Expected
 * positions are in canvas units, world units or pixels, depending on what is asked.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/quick_component.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/pictures.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// The path has to lead to an object in the scene, as the result is used straight away.
Ref<RectTransform> RectOf(const char* path) {
    return SceneManager::FindObject(path)->GetComponent<RectTransform>();
}

// Reports the actual value on failure, which a bare comparison of distances would not. The
// tolerance of 0.02 takes up rounding such as 1133.33 for 1133.333.
testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

TEST(Canvas, AnchorsFollowTheScreenAndTheCamera) {
    const auto camera = test::Spawn("{at: [0, 0, -10], Camera: {}}");
    test::Spawn(R"({Canvas: {}, children: [
        {name: Home, RectTransform: {anchor: top-left, position: [100, -100]}},
        {name: Shelf, RectTransform: {anchor: bottom-stretch, size: [-200, 50]}}]})");
    const auto home = RectOf("Home")->Owner();
    // The canvas is 1000 units high, here on 720 pixels, so a unit is 0.72 pixels. 100 units in
    // from the left and down from the top give (72, 720 - 72).
    EXPECT_TRUE(Near(Canvas::RootOf(home)->WorldToScreen(home->Position()), {72, 648})) << "before any frame";

    Screen::SetSize(1000, 500);
    camera->SetPositionXY({30, 0});
    camera->GetComponent<Camera>()->orthographicSize = 10.f;
    test::RunFrames();
    // An orthographic size of 10 shows 20 world units in height and, at 2:1, 40 in width, so
    // around x = 30 the top left corner is (10, 10). 100 canvas units are 2 world units, which
    // gives (12, 8).
    EXPECT_TRUE(Near(RectOf("Home")->Owner()->Position(), {12, 8}));
    // A stretched size is added to that of the parent: the canvas is now 2000 units wide, and 2000
    // - 200 = 1800.
    EXPECT_TRUE(Near(RectOf("Shelf")->Size(), {1800, 50}));

    Screen::SetSize(1000, 1000);
    test::RunFrames();
    // The width stays at 1333.33 units, as on a 4:3 screen 1000 units high, instead of falling to
    // 1000. Less 200 that is 1133.33.
    EXPECT_TRUE(Near(RectOf("Shelf")->Size(), {1133.33f, 50})) << "narrower than 4:3, the controls shrink";
}

// The walks over a canvas look components up by their class; each lookup must land on the very component that
// GetComponent finds, through bases shared or not, and on nothing where there is none.
TEST(Canvas, QuickLookupsFindWhatGetComponentFinds) {
    const auto root = test::Spawn(R"({Canvas: {}, children: [
        {name: Plain, RectTransform: {}},
        {name: Picture, Image: {}, CanvasGroup: {}},
        {name: Press, Image: {}, Button: {}},
        {name: Words, Text: {}, Canvas: {overrideSorting: true}}]})");
    // The second round asks for the same again, so that an answer remembered from the first is
    // compared too.
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"Plain", "Picture", "Press", "Words"}) {
            const SceneObject& object = *root->Find(name);
            // The pointer argument is never read. It only tells the lambda which class T is, since
            // a template lambda is awkward to call with an explicit type.
            const auto same = [&]<class T>(T*) {
                EXPECT_EQ(QuickComponent<T>(object), object.GetComponent<T>().Get()) << name << " " << typeid(T).name();
            };
            same(static_cast<RectTransform*>(nullptr));
            same(static_cast<Graphic*>(nullptr));
            same(static_cast<Image*>(nullptr));
            same(static_cast<Text*>(nullptr));
            same(static_cast<Selectable*>(nullptr));
            same(static_cast<Button*>(nullptr));
            same(static_cast<CanvasGroup*>(nullptr));
            same(static_cast<Canvas*>(nullptr));
            same(static_cast<Component*>(nullptr));
        }
    }
    // The comparisons above would also hold if both sides found nothing, so these two make sure
    // that there is something to find, once through a base class.
    EXPECT_NE(QuickComponent<Selectable>(*root->Find("Press")), nullptr);
    EXPECT_EQ(QuickComponent<Graphic>(*root->Find("Words")), root->Find("Words")->GetComponent<Text>().Get());
}

/// A picture that looks at what is under the middle of the screen while it is being destroyed.
class LastLook : public Image {
public:
    void OnDestroy() override { sawItself = EventSystem::IsOverUi(Screen::Size() / 2.f); }
    // Static, because the component is gone by the time the test reads it.
    static inline bool sawItself = false;
};

}  // namespace

ENGINE_COMPONENT(LastLook);

namespace {

// The walks over a canvas remember which component is which until the hierarchy changes, so a part that comes or goes
// must count from the next look on, even one that goes while the walks are looking.
TEST(Canvas, WalksSeePartsComeAndGo) {
    const auto camera = test::Spawn("{at: [0, 0, -10], Camera: {}}")->GetComponent<Camera>();
    const auto picture = test::Spawn(R"({Canvas: {}, children: [{name: Picture, LastLook: {}}]})")->Find("Picture");
    const Vec2 middle = Screen::Size() / 2.f;
    test::RunFrames();
    EXPECT_TRUE(EventSystem::IsOverUi(middle));

    // No frame runs before the next look, so the new group has to be noticed without one.
    picture->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(EventSystem::IsOverUi(middle)) << "a group that lets touches through";
    DestroyComponent(picture->GetComponent<CanvasGroup>());
    test::RunFrames();
    EXPECT_TRUE(EventSystem::IsOverUi(middle)) << "the group gone";

    // The picture asks about the middle of the screen from its own OnDestroy. That look still has
    // to find it, and must not leave behind a remembered answer that outlives it.
    DestroyComponent(picture->GetComponent<LastLook>());
    test::RunFrames();
    EXPECT_TRUE(LastLook::sawItself) << "it is there until its hooks have run";
    EXPECT_FALSE(EventSystem::IsOverUi(middle)) << "and gone after";
    test::RunFrames();
    EXPECT_TRUE(test::SameColor(test::ColorAt(*Screen::Capture(), {0, 0}), camera->backgroundColor)) << "nor drawn";
}

TEST(RectTransform, PositionsAgreeThroughMovesCopiesAndNewParents) {
    test::Spawn(R"({Canvas: {mode: overlay}, children: [
        {name: Left, RectTransform: {position: [-400, 0], size: [200, 200]},
         children: [{name: Card, RectTransform: {anchor: top-right, position: [-10, -10]}}]},
        {name: Right, RectTransform: {position: [400, 0], size: [600, 600]}}]})");
    const auto card = RectOf("Card");
    const auto object = card->Owner(), left = RectOf("Left")->Owner(), right = RectOf("Right")->Owner();
    // Left is 200 wide and high, so its top right corner, the anchor of Card, is at (100, 100)
    // from its middle. A local position of (50, 50) is therefore (-50, -50) from the anchor.
    object->SetLocalPositionXY({50, 50});
    EXPECT_TRUE(Near(card->AnchoredPosition(), {-50, -50}));
    // The copy keeps its offset from the anchor, not its local position: the corner of Right is at
    // (300, 300), which gives (250, 250).
    EXPECT_TRUE(Near(Instantiate(object, right)->LocalPosition(), {250, 250}));

    const Vec2 world = object->Position();
    // Without a Keep argument the place in the world is held, even though the anchor is now
    // another corner.
    object->SetParent(right);
    test::RunFrames();
    EXPECT_TRUE(Near(object->Position(), world));

    card->SetAnchoredPosition({-1, -2});
    // What stays the same here is the offset from the anchor: (100 - 1, 100 - 2) under Left, where
    // under Right it was (299, 298).
    object->SetParent(left, Keep::LocalPose);
    EXPECT_TRUE(Near(object->LocalPosition(), {99, 98}));
}

TEST(Layout, NestedGroupsFitTheirChildrenAndOnlyRearrangeOnAChange) {
    test::Spawn(R"(
Canvas: {mode: overlay}
children:
  - name: Column
    RectTransform: {}
    VerticalLayout: {spacing: 10, padding: 20, align: top-left, fit: true}
    children:
      - name: Grid
        RectTransform: {}
        GridLayout: {cell: [100, 50], spacing: [-10, 0], columns: 2, fit: true}
        children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}}]
      - name: Row
        RectTransform: {size: [400, 40]}
        HorizontalLayout: {controlWidth: true, controlHeight: true}
        children: [{name: Fixed, Image: {}, LayoutElement: {width: 100}}, {name: Rest, Image: {}}]
)");
    test::RunFrames();
    // The grid is 100 - 10 + 100 = 190 wide and two rows of 50 high. The wider Row sets the width,
    // 20 + 400 + 20 = 440, and the height is 20 + 100 + 10 + 40 + 20 = 190.
    EXPECT_TRUE(Near(RectOf("Column")->Size(), {440, 190}));
    // The second column starts at 100 - 10 = 90, so its middle is at 140. C opens the second row,
    // with its middle at (50, -75).
    EXPECT_TRUE(Near(RectOf("B")->AnchoredPosition(), {140, -25}));
    EXPECT_TRUE(Near(RectOf("C")->AnchoredPosition(), {50, -75}));
    // Rest gets what Fixed leaves of the 400.
    EXPECT_TRUE(Near(RectOf("Rest")->Size(), {300, 40}));

    // Nothing the layout depends on has changed, so a position set by hand has to stay.
    RectOf("C")->SetAnchoredPosition({7, 7});
    test::RunFrames();
    EXPECT_TRUE(Near(RectOf("C")->AnchoredPosition(), {7, 7}));
    // Now the layout has a reason to run: C moves up into the place of B, the grid shrinks to one
    // row, and the column loses 50 in height.
    RectOf("A")->Owner()->SetActive(false);
    test::RunFrames();
    EXPECT_TRUE(Near(RectOf("C")->AnchoredPosition(), {140, -25}));
    EXPECT_TRUE(Near(RectOf("Column")->Size(), {440, 140}));
}

TEST(Canvas, DrawsOrderFillsMasksAndGroups) {
    test::Spawn("{at: [0, 0, -10], Camera: {}}");
    // The green picture is listed first but its canvas has order 1, so it must show in front of
    // what follows. In the masked group one picture is wider than the mask and the other lies
    // outside it but is not maskable.
    test::Spawn(R"(
Canvas: {}
children:
  - {RectTransform: {position: [0, 400]}, Canvas: {order: 1}, Image: {color: "#00FF00"}}
  - {Image: {color: "#000000"}}
  - {RectTransform: {position: [-500, 0], size: [200, 200]}, Image: {fill: radial, fillAmount: 0.3}}
  - {RectTransform: {position: [500, 0], size: [200, 200]}, Image: {fill: horizontal, fillAmount: 0.5}}
  - {RectTransform: {position: [0, -400]}, CanvasGroup: {alpha: 0.5}, children: [{Image: {}}]}
  - RectTransform: {}
    RectMask: {}
    children:
      - {RectTransform: {size: [400, 50]}, Image: {}}
      - {RectTransform: {position: [0, 200]}, Image: {maskable: false}}
)");
    test::RunFrames();
    const TexturePtr shot = Screen::Capture();
    const Color white, black = Color::Black();
    // Places are in world units, 100 canvas units each. A radial fill of 0.3 is 108 degrees: the
    // middle of the upper right quarter is filled, those of the quarters next to it are not. White
    // at half alpha over black gives 0.5. The wide picture reaches to x = 2 but is cut off before
    // 1, while the one at y = 2 escapes the mask.
    const std::pair<Vec2, Color> expected[] = {
        {{0, 4}, {0, 1, 0}}, {{-4.5, 0.5}, white},       {{-4.5, -0.5}, black}, {{-5.5, 0.5}, black}, {{4.5, 0}, white},
        {{5.5, 0}, black},   {{0, -4}, {0.5, 0.5, 0.5}}, {{0, 0}, white},       {{1, 0}, black},      {{0, 2}, white},
    };
    for (const auto& [place, color] : expected)
        EXPECT_TRUE(test::SameColor(test::ColorAt(*shot, place), color)) << place.x << ", " << place.y;
}

}  // namespace
