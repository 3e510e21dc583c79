// The small components that content puts on its objects: fitters, switches, tints and pulses.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/house/editor/editor_base_item.h"
#include "game/interaction/visuals/svg_color.h"
#include "game/interaction/widgets/fitters.h"
#include "game/interaction/widgets/list_widgets.h"
#include "game/interaction/widgets/pulsing.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// Seven children plus the fitted object itself make the count of 8 that the log line reports. With
// three columns, ContainerFitter takes 8 / 3 as two whole rows of 60, a 50 high cell plus 10 of
// spacing, which gives a height of 120. The width of 300 stays as the content set it.
TEST(Widgets, AGridIsFittedToItsRowsCountingItselfAsACell) {
    std::string cells;
    for (int i = 0; i < 7; ++i) cells += "{RectTransform: {}},";
    const std::string grid =
        "RectTransform: {size: [300, 10]}, GridLayout: {cell: [100, 50], spacing: [0, 10], "
        "columns: 3}, children: [" +
        cells + "]";
    test::LogCapture log;
    const auto whole = test::Spawn("{at: [4, 7], ContainerFitter: {}, " + grid + "}");
    EXPECT_EQ(log.Count(" ContainerFitter countOfChildren = 8"), 1);
    EXPECT_EQ(RectTransform::Of(whole)->SizeDelta(), Vec2(300, 2 * 60));
    // Fitting also resets the local height of the object: it was placed at y 7 and ends at 0,
    // while x keeps its 4.
    EXPECT_EQ(whole->LocalPosition(), Vec3(4, 0, 0));

    // ContentSizeFitter is asked by hand here and keeps the fraction of a row. 8 / 3 rows of 50
    // are 133.33 and the gaps, one fewer than the rows, are 5 / 3 of 10 or 16.67, so the height
    // comes to 150.
    const auto parts = test::Spawn("{ContentSizeFitter: {}, " + grid + "}");
    parts->GetComponent<ContentSizeFitter>()->FitContent();
    EXPECT_FLOAT_EQ(RectTransform::Of(parts)->SizeDelta().y, 8.f / 3.f * 50.f + 5.f / 3.f * 10.f);
}

// The fit is tied to OnItemInit, so the collider's size is read first and compared again after
// that call. The uneven scale of 2 by 4 makes a swapped or forgotten axis show up in the result.
TEST(Widgets, AColliderTakesTheSizeOfItsSpriteOnceTheFurnitureIsReady) {
    const auto piece = test::Spawn(R"({scale: [2, 4], SpriteRenderer: {sprite: common/ui/square}, BoxCollider: {},
        EditorBaseItem: {_visual: .}, ColliderFitSpriteAfterInitialized: {_item: .},
        Zelvaro.ColliderFitSprite: {enabled: false, _spriteRenderer: .}})");
    const auto collider = piece->GetComponent<BoxCollider>();
    const Vec2 before = collider->Size();
    piece->GetComponent<EditorBaseItem>()->OnItemInit();
    const Vec2 sprite = piece->GetComponent<SpriteRenderer>()->sprite->Size();
    // Guards the test itself: if the collider already covered the sprite before the call, the
    // equality below would prove nothing.
    ASSERT_NE(sprite, before * Vec2(2, 4));
    // A collider's size is local and gets multiplied by the object's scale, so the sprite's size
    // has to be divided by 2 and 4 to cover the same area.
    EXPECT_EQ(collider->Size(), sprite / Vec2(2, 4));
    // The local height is sprite.y / 4, and half of that is sprite.y / 8. Raising the collider by
    // this much puts its lower edge at the object's origin.
    EXPECT_EQ(collider->Offset(), Vec2(0, sprite.y / 8));
}

// Three cases share this test: a sprite renderer, an object with nothing to tint, and a UI image.
// In the first, the colour from the content has to be on the material straight after spawning,
// before a frame is run.
TEST(Widgets, TintsGoToTheSpriteMaterialOrTheImage) {
    const auto ball = test::Spawn("{SpriteRenderer: {}, Zelvaro.SVGColor: {color: '#336699'}}");
    const auto tint = ball->GetComponent<Zelvaro::SVGColor>();
    EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->OwnMaterial().color, Color::Hex(0x336699));
    tint->DoColor(Color::Hex(0xFF0000), 0.5f);
    // Runs a little longer than the 0.5 s tween, so the material has reached its final colour.
    test::RunSeconds(0.6f);
    EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->OwnMaterial().color, Color::Hex(0xFF0000));
    EXPECT_EQ(tint->color, Color::Hex(0x336699)) << "a tween is not stored";

    // With nothing to draw on, SetColor leaves the stored colour at its white default and DoColor
    // returns an empty result. Callers that want to use the tween must be ready for that.
    const auto bare = test::Spawn("{Zelvaro.SVGColor: {}}")->GetComponent<Zelvaro::SVGColor>();
    bare->SetColor(Color::Black());
    EXPECT_EQ(bare->color, Color::White()) << "without a renderer nothing is kept";
    EXPECT_FALSE(bare->DoColor(Color::Black(), 1.f));

    const auto icon = test::Spawn("{Image: {}, UISVGColor: {color: '#00FF00'}}");
    icon->GetComponent<UISVGColor>()->SetColor(Color::Black());
    EXPECT_EQ(icon->GetComponent<Image>()->GetColor(), Color::Black());
    // Enabling the object applies the configured green again, so a colour given through SetColor
    // lasts until the object is next switched off and on.
    icon->SetActive(false);
    icon->SetActive(true);
    EXPECT_EQ(icon->GetComponent<Image>()->GetColor(), Color::Hex(0x00FF00));
}

// The curve runs from (0, 0) to (1, 1) with a slope of 1 at both ends, which makes it a straight
// line. The expected alpha is therefore the scroll position itself: 0.25 across for the horizontal
// arrow and 0.75 up for the vertical one.
TEST(Widgets, AnArrowFadesAsItsListScrollsAlongItsOwnAxis) {
    // The axis that the arrow should ignore is sent to 1, so an arrow that follows the wrong one
    // ends at alpha 1 and fails.
    for (const auto& [axis, to, alpha] :
         {std::tuple{"Horizontal", Vec2(0.25f, 1.f), 0.25f}, {"Vertical", Vec2(1.f, 0.75f), 0.75f}}) {
        // The content is 800 square in a view of 200, so there is room to scroll both ways.
        // Inertia is off so that the list does not drift after it has been placed.
        const auto list = test::Spawn(R"({Canvas: {}, children: [
            {name: List, RectTransform: {size: [200, 200]}, ScrollView: {content: Content, inertia: false},
             children: [{name: Content, RectTransform: {size: [800, 800]}}]},
            {name: Arrow, Image: {}, UI.ImageAlphaControlByScroll: {_image: Arrow, _scrollRect: List, _controlType: )" +
                                      std::string(axis) + R"(,
             _transparentCurve: [{time: 0, value: 0, outTangent: 1}, {time: 1, value: 1, inTangent: 1}]}}]})");
        const auto scroll = list->Find("List")->GetComponent<ScrollView>();
        test::RunFrames();
        // The arrow must match the list's starting position before any scrolling has been done,
        // not just react to later changes.
        EXPECT_FLOAT_EQ(list->Find("Arrow")->GetComponent<Image>()->Alpha(), axis == std::string("Vertical")
                                                                                 ? scroll->NormalizedPosition().y
                                                                                 : scroll->NormalizedPosition().x)
            << "when it starts";
        scroll->SetHorizontalNormalizedPosition(to.x);
        scroll->SetVerticalNormalizedPosition(to.y);
        test::RunFrames();
        EXPECT_NEAR(list->Find("Arrow")->GetComponent<Image>()->Alpha(), alpha, 0.001f) << axis;
    }
}

TEST(Widgets, AChosenEntryIsColouredAndOutlined) {
    const auto entry = test::Spawn(R"({Image: {}, Shadow: {enabled: false}, Outline: {enabled: false},
        UI.SelectedHighlight: {_highlightImage: ., _selectedColor: '#FFCC00', _notSelectedColor: '#888888',
                               _shadow: ., _outline: .}})");
    const auto highlight = entry->GetComponent<UI::SelectedHighlight>();
    // Selecting comes first because the shadow and outline start disabled. Deselecting afterwards
    // then has something to undo.
    for (const bool selected : {true, false}) {
        highlight->SetSelected(selected);
        EXPECT_EQ(highlight->IsSelected(), selected);
        EXPECT_EQ(entry->GetComponent<Image>()->GetColor(), Color::Hex(selected ? 0xFFCC00 : 0x888888));
        EXPECT_EQ(entry->GetComponent<Shadow>()->IsEnabled(), selected);
        EXPECT_EQ(entry->GetComponent<Outline>()->IsEnabled(), selected);
    }
}

TEST(Widgets, AButtonClicksAsTheFingerComesDown) {
    test::PlayDriver play;
    play.Start();
    const auto button = test::Spawn(
        "{Canvas: {}, children: [{name: Key, RectTransform: {size: [200, 200]}, "
        "Image: {}, ClickSound: {}}]}");
    play.Step();
    play.Press(button->Find("Key"));
    // The count is taken while the finger is still down, and again after the release, which must
    // not add a second click.
    EXPECT_EQ(play.TimesHeard("Click"), 1);
    play.Release();
    EXPECT_EQ(play.TimesHeard("Click"), 1);
}

TEST(Widgets, ASalonDollIsShownInPlaceOfHerStandIns) {
    // The character number is stored before the stage is spawned, so it is in place whenever the
    // loader reads it. The same 7 is expected once in the log.
    Prefs::SetInt("CurrentCharacterBeautySalon", 7);
    test::LogCapture log;
    const auto stage = test::Spawn(R"({CharacterLoaderBeautySalon: {_randomCharacter: Doll, _disableOnLoad: [A, B]},
        children: [{name: Doll, active: false, RandomCharacter: {}}, {name: A}, {name: B}]})");
    test::RunFrames();
    EXPECT_TRUE(stage->Find("Doll")->IsActiveSelf());
    EXPECT_FALSE(stage->Find("A")->IsActiveSelf() || stage->Find("B")->IsActiveSelf());
    EXPECT_EQ(log.Count("7"), 1);
}

// The pulse waits 0.5 s and then makes four swings of 0.1 s, so it is over at 0.9 s. The first
// check at 0.45 s falls inside the wait, and the 28 frames that follow have to reach past the end.
TEST(Effects, APulseSwingsFourTimesFromAScaleOfItsOwn) {
    const auto button =
        test::Spawn("{scale: 3, Zelvaro.Pulsing: {_delay: 0.5, _duration: 0.1, _startCustomScale: [2, 1, 0]}}");
    const auto pulse = button->GetComponent<Zelvaro::Pulsing>();
    int starts = 0, swings = 0;
    pulse->OnStartPulsation += [&] { ++starts; };
    pulse->OnStepCompletePulsation += [&] { ++swings; };
    test::RunSeconds(0.45f);
    EXPECT_EQ(starts + swings, 0);
    // Starts from the object's own scale of 3, so the minimum can fall to 1.1 only if the pulse
    // works from the custom y of 1.
    float least = 3.f;
    for (int frame = 0; frame < 28; ++frame) {
        test::RunFrames();
        least = std::min(least, button->LocalScale().y);
    }
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(least, 1.1f, 0.01f) << "it swings to its own scale, not to the object's";
    EXPECT_EQ(swings, 4);
    button->SetActive(false);
    // Switching the object off leaves it at the custom start scale, not at the 3 it was spawned
    // with.
    EXPECT_EQ(button->LocalScale(), Vec3(2, 1, 0));
}

TEST(Effects, ARippleWaitsItsTurnAndAWipeTakesTwoSeconds) {
    const auto ripple = test::Spawn("{Ripple: {_startDelay: 1, _delay: 0}}");
    test::RunSeconds(0.9f);
    EXPECT_EQ(ripple->LocalScale().x, 1.f);
    // Brings the time to 1.15 s, just past the start delay of 1 s, when the ripple must already
    // have grown visibly.
    test::RunSeconds(0.25f);
    const float swollen = ripple->LocalScale().x;
    EXPECT_GT(swollen, 1.02f);
    ripple->SetActive(false);
    test::RunSeconds(0.2f);
    EXPECT_EQ(ripple->LocalScale().x, swollen) << "a ripple stays where it was";

    const auto fade = test::Spawn("{FadeScreenCustom: {_fill: Fill}, children: [{name: Fill}]}");
    const auto fill = fade->Find("Fill");
    // The wipe closes the fill along x as soon as it is spawned. From there x grows evenly, 0.5
    // after one second and 1 after two, while y stays at 1.
    EXPECT_EQ(fill->LocalScale(), Vec3(0, 1, 1));
    test::RunSeconds(1.f);
    EXPECT_NEAR(fill->LocalScale().x, 0.5f, 0.02f);
    EXPECT_EQ(fill->LocalScale().y, 1.f);
    test::RunSeconds(1.1f);
    EXPECT_EQ(fill->LocalScale(), Vec3(1));
}

}  // namespace
