/*
 * Plays touches, drags and typing through a driver and checks which objects hear about them and in
 * what order. World objects with colliders and canvas controls go through the same driver, so the
 * tests also cover which of the two gets a press where they overlap. Listener writes the events it
 * receives into a string that Take hands over and empties, so each check covers only what came
 * since the last one. Tests of buttons count clicks in the fixture instead.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

/// Writes down what it hears, a run of drag steps as one.
struct Listener : Component, IPointerDown, IPointerUp, IPointerClick, IBeginDrag, IDrag, IEndDrag {
    void OnPointerDown(PointerEvent& event) override {
        heard += "down ";
        // Keeps the event of the running press, so that a test can change its targets between
        // press and release.
        press = event.Share();
    }
    void OnPointerUp(PointerEvent& event) override {
        heard += "up ";
        // What lay under the pointer at the release, which need not be the object that was
        // pressed.
        releasedOver = event.pointerEnter;
    }
    void OnPointerClick(PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(PointerEvent&) override { heard += "begin "; }
    // The number of drag steps depends on how many frames a gesture takes, so a run of them is
    // written as one word to keep the expected strings independent of it.
    void OnDrag(PointerEvent&) override { heard += heard.ends_with("drag ") ? "" : "drag "; }
    void OnEndDrag(PointerEvent&) override { heard += "end "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
    std::shared_ptr<PointerEvent> press;
    Ref<SceneObject> releasedOver;
};

struct Pointer : testing::Test {
    Pointer() { test::Spawn("{name: Camera, at: [0, 0, -10], Camera: {}}"); }

    // The collider reaches 1 unit to each side of x. Order decides which toy is in front where
    // several overlap. The doubled braces come out of the format call as single ones.
    Ref<Listener> Toy(const std::string& name, int order, float x = 0.f) {
        return test::Spawn(
                   fmt::format(
                       "{{name: {}, at: [{}, 0], SpriteRenderer: {{order: {}}}, BoxCollider: {{size: [2, 2]}}}}", name,
                       x, order))
            ->AddComponent<Listener>();
    }
    // Adds a handler to the button found at that moment, so a button spawned later under the same
    // name needs a call of its own.
    void CountClicks(const std::string& path) {
        play.Find(path)->GetComponent<Button>()->onClick += [this] { ++clicks; };
    }

    test::PlayDriver play;
    int clicks = 0;
};

TEST_F(Pointer, OnePressComesInOrderAndCanBeCutShortOrHandedOn) {
    const auto toy = Toy("Toy", 0), other = Toy("Other", 0, 5.f);
    // Near is still within the collider of the toy, far is outside it. That alone decides whether
    // a drag ends with a click as well.
    const Vec2 near = play.AtWorld({0.5f, 0.f}), far = play.AtWorld({-4.f, 0.f});
    play.Tap(toy);
    EXPECT_EQ(toy->Take(), "down up click ");
    play.Drag(toy, near);
    // The click comes between the release and the end of the drag.
    EXPECT_EQ(toy->Take(), "down begin drag up click end ");
    play.Drag(toy, far);
    EXPECT_EQ(toy->Take(), "down begin drag up end ");

    play.Press(toy);
    play.MoveTo(far);
    // Taking away the drag target in mid-drag silences the rest of the drag, its end included. The
    // press target is still there and hears the release.
    toy->press->pointerDrag = nullptr;
    // Throws away what was heard so far, so that only the time after the cut is checked.
    toy->Take();
    play.Scrub(far, 0.2f);
    play.Release();
    EXPECT_EQ(toy->Take(), "up ");

    play.Press(toy);
    // Done before the pointer moves, so the drag has not begun and the other toy gets it from
    // "begin" on. It also gets the release, but no click, as the pointer ends far from it.
    toy->press->pointerDrag = toy->press->pointerPress = other->Owner();
    play.MoveTo(far);
    play.Release();
    EXPECT_EQ(toy->Take(), "down ");
    EXPECT_EQ(other->Take(), "begin drag up end ");

    play.Press(toy);
    play.SwitchAway();
    EXPECT_EQ(toy->Take(), "down up ") << "a cancelled touch is released, but is no click";

    play.Press(toy);
    // Nothing is expected after this but that the move and the release get through with their
    // target gone.
    DestroyImmediate(toy->Owner());
    play.MoveTo(far);
    play.Release();
}

TEST_F(Pointer, AButtonOnAPressedObjectIsClickedWhileTheObjectHearsThePress) {
    // Listens to clicks only, so a press on it finds no one to take it there and goes up to the
    // door.
    struct Tapped : Component, IPointerClick {
        void OnPointerClick(PointerEvent&) override { ++taps; }
        int taps = 0;
    };
    const auto door = test::Spawn(
        "{name: Door, SpriteRenderer: {}, BoxCollider: {size: [2, 2]},"
        " children: [{name: Button, SpriteRenderer: {order: 1}, CircleCollider: {radius: 0.3}}]}");
    const auto listener = door->AddComponent<Listener>();
    const auto button = play.Find("Button")->AddComponent<Tapped>();
    play.Tap("Button");
    // Press and click look for their takers separately: the door hears the press and the release,
    // but the click belongs to the button in front.
    EXPECT_EQ(listener->Take(), "down up ");
    EXPECT_EQ(button->taps, 1);
    // This point is about 1.13 from the middle, outside the button's radius of 0.3 but within the
    // box of the door.
    play.Tap(play.AtWorld({0.8f, 0.8f}));
    EXPECT_EQ(listener->Take(), "down up click ");
    EXPECT_EQ(button->taps, 1);
}

TEST_F(Pointer, WhatIsDrawnInFrontTakesThePressButDeafCollidersLetItThrough) {
    const auto front = Toy("Front", 5), back = Toy("Back", 1);
    const auto zone = test::Spawn("{name: Zone, SpriteRenderer: {order: 3}, BoxCollider: {size: [4, 4]}}");
    play.Drag(play.AtWorld({}), play.AtWorld({0.5f, 0.f}));
    EXPECT_EQ(back->Take(), "");
    // Front is skipped while it is being dragged, and Zone with order 3 comes before Back with
    // order 1.
    EXPECT_EQ(front->releasedOver, zone) << "a drag sees past what it carries";

    // Switches off the Listener only. The collider of Front stays, as does Zone, which has no
    // listener at all, and the tap has to pass through both.
    front->SetEnabled(false);
    play.Tap(play.AtWorld({}));
    EXPECT_EQ(back->Take(), "down up click ");

    const auto sheet = test::Spawn("{Canvas: {}, children: [{name: Sheet, Image: {}}]}");
    // The picture covers Back, and the driver refuses to tap an object it cannot reach. Once the
    // canvas is sorted into the background, Back can be reached again, until it is moved out of
    // the camera's view.
    EXPECT_THROW(play.Tap(back), test::PlayFailure);
    sheet->GetComponent<Canvas>()->sortingLayer = SortingLayer::Background;
    EXPECT_TRUE(play.CanReach(back));
    back->Owner()->SetPositionXY({40.f, 0.f});
    EXPECT_FALSE(play.CanReach(back));
}

TEST_F(Pointer, APlainColliderPressIsReleasedEvenAfterTheColliderIsSwitchedOff) {
    struct Sponge : Component, IColliderPress {
        void OnColliderDown() override { ++downs; }
        void OnColliderUp() override { ++ups; }
        int downs = 0, ups = 0;
    };
    const auto sponge = test::Spawn("{BoxCollider: {size: [2, 2]}}")->AddComponent<Sponge>();
    play.Press(sponge);
    // The collider can no longer be hit at the release, so the up call has to come from what was
    // remembered at the press.
    sponge->GetComponent<Collider>()->SetEnabled(false);
    play.Release();
    EXPECT_EQ(sponge->downs, 1);
    EXPECT_EQ(sponge->ups, 1);
}

TEST_F(Pointer, EachWayOfSwitchingAButtonOffHolds) {
    // Each text is put in front of the children of the node around the button, hence the comma at
    // its end. Being invisible at alpha 0 does not stop clicks. In the last case the button spans
    // -100 to 300 and covers the middle, but the mask spans only 50 to 150, so the touch at 0 is
    // cut off.
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"CanvasGroup: {alpha: 0},", 1},
        {"CanvasGroup: {interactable: false},", 0},
        {"CanvasGroup: {blocksRaycasts: false},", 0},
        {"GraphicRaycaster: {enabled: false},", 0},
        {"Canvas: {enabled: false},", 0},
        {"Canvas: {order: 3},", 1},
        {"scale: 0,", 0},
        {"RectTransform: {position: [100, 0], size: [100, 100]}, RectMask: {},", 0},
    };
    for (const auto& [parent, expected] : cases) {
        // The button has no picture of its own. The touch lands on its child Icon and has to find
        // its way up.
        const auto canvas = test::Spawn(fmt::format(R"({{Canvas: {{}}, children: [{{{} children: [
            {{name: Go, RectTransform: {{size: [400, 400]}}, Button: {{}}, children: [{{name: Icon, Image: {{}}}}]}}]}}]}})",
                                                    parent));
        clicks = 0;
        CountClicks("Go");
        // Taps a place and not the button, since tapping an object that cannot be reached throws,
        // and several cases expect just that no click arrives.
        play.Tap(play.AtShare(0.5f, 0.5f));
        EXPECT_EQ(clicks, expected) << parent;
        // Otherwise the next round could find or hit the button of this one.
        DestroyImmediate(canvas);
    }
}

// The toddler round's test of a way on: a list alone leads nowhere, nor does a greyed button.
TEST_F(Pointer, OnlyAButtonThatTakesTouchesIsAWayOn) {
    test::Spawn(R"(
Canvas: {}
children:
  - {name: List, RectTransform: {size: [600, 200]}, Image: {}, ScrollView: {content: List, vertical: false}}
  - {name: Go, RectTransform: {size: [100, 100], position: [0, 300]}, Image: {}, Button: {}}
)");
    play.Step();
    EXPECT_TRUE(play.CanTouchSomething());
    // The list is still there and can still be dragged, but it does not count.
    play.Find("Go")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(play.CanTouchSomething());
}

TEST_F(Pointer, AListTakesADragFromItsButtonsGlidesAndSpringsBack) {
    test::Spawn(R"(
Canvas: {}
children:
  - name: List
    RectTransform: {size: [600, 200]}
    ScrollView: {content: Row, vertical: false}
    children:
      - name: Row
        RectTransform: {anchor: left-stretch, pivot: [0, 0.5]}
        HorizontalLayout: {fit: true}
        children:
          - {name: A, RectTransform: {size: [600, 200]}, Image: {}, Button: {}}
          - {name: B, RectTransform: {size: [600, 200]}, Image: {}}
          - {name: C, RectTransform: {size: [600, 200]}, Image: {}}
)");
    const auto list = play.Find<ScrollView>();
    // Starts outside the range from 0 to 1, so that a value never reported would show.
    float reported = -1.f;
    list->onValueChanged += [&](Vec2 position) { reported = position.x; };
    CountClicks("A");
    // The row needs a frame to line up its pictures before B lies beyond the viewport.
    play.Step();
    EXPECT_FALSE(play.CanReach("B")) << "cut off by the viewport";
    play.Tap("A");
    EXPECT_EQ(clicks, 1);

    // The drag starts on a button, but once it moves the list takes it over, so the click count
    // stays at 1.
    play.Drag("A", play.AtShare(0.35f, 0.5f), 0.2f);
    const float atRelease = reported;
    play.Wait(3.f);
    EXPECT_EQ(clicks, 1);
    // The list went on moving by itself after the finger was lifted.
    EXPECT_GT(reported, atRelease + 0.1f);

    list->SetHorizontalNormalizedPosition(1.f);
    play.Drag("C", play.AtShare(0.f, 0.5f));
    // At the end of the row a drag can still pull it past 1. The wait then lets it return to
    // exactly the end.
    EXPECT_GT(reported, 1.05f);
    play.Wait(2.f);
    EXPECT_NEAR(reported, 1.f, 0.001f);
}

TEST_F(Pointer, TogglesSlidersAndFieldsFollowTheFinger) {
    test::Spawn(R"(
Canvas: {mode: overlay}
ToggleGroup: {}
VerticalLayout: {}
children:
  - {name: One, RectTransform: {}, Image: {}, Toggle: {group: .., isOn: true}}
  - {name: Two, RectTransform: {}, Image: {}, Toggle: {group: ..}}
  - {name: Speed, RectTransform: {size: [500, 100]}, Image: {}, Slider: {max: 4, wholeNumbers: true}}
  - {name: Pin, RectTransform: {}, Image: {}, InputField: {label: Line, digitsOnly: true, masked: true, limit: 3},
     children: [{name: Line, Text: {}}]}
)");
    play.Step();
    play.Tap("Two");
    // The second tap must not switch Two off again, as a group keeps one of its toggles on.
    play.Tap("Two");
    EXPECT_FALSE(play.Find("One")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(play.Find("Two")->GetComponent<Toggle>()->IsOn());

    play.Tap("Speed");
    // The middle of a range up to 4. The drag below ends at the edge of the screen, off the slider
    // in height as well, and the value stops at the maximum.
    EXPECT_EQ(play.Find<Slider>()->Value(), 2.f);
    play.Drag("Speed", play.AtShare(1.f, 0.f));
    EXPECT_EQ(play.Find<Slider>()->Value(), 4.f);

    std::string entered;
    play.Find<InputField>()->onEndEdit += [&](const std::string& text) { entered = text; };
    // Typed before the field has been tapped, so this 9 must not turn up in the result.
    play.Type("9");
    play.Tap("Pin");
    // Of the digits 1, 2, 3 and 4 the limit lets in three, and the two letters are dropped without
    // using up any of it. Backspace then takes the 3 away.
    play.Type("1я2x34");
    InputFeed::PressKey(Key::Backspace);
    play.Step();
    // Tapping something else is what ends the edit and reports the text. The callback gets the
    // real digits, while the label shows one star for each.
    play.Tap("One");
    EXPECT_EQ(entered, "12");
    EXPECT_EQ(play.Find<Text>()->GetText(), "**");
}

}  // namespace
