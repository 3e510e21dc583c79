// Effects that draw the eye: they run by themselves once they are on an object.

#include <gtest/gtest.h>

#include "core/runtime/pause_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/visuals/effects.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

TEST(Effects, ASlideStartsOverAtOnceWithoutALoopDelayAndIsPutBackWhenDisabled) {
    // The slide waits 0.5 s and then takes 1 s. At 1 s it is halfway, at x = 50; at 1.55 s it is
    // over and back at 0, where it waits out the start delay again before the second slide.
    const auto hint = test::Spawn(R"({RectTransform: {}, SlideEffect: {rectToMove: ., endAnchoredPosition: [100, 0],
        startDelay: 0.5, duration: 1}})");
    const auto rect = RectTransform::Of(hint);
    const auto x = [&] { return rect->AnchoredPosition().x; };
    test::RunSeconds(0.4f);
    EXPECT_EQ(x(), 0.f);
    test::RunSeconds(0.6f);
    EXPECT_NEAR(x(), 50.f, 3.f) << "linear";
    test::RunSeconds(0.55f);
    EXPECT_EQ(x(), 0.f) << "from the start again";
    test::RunSeconds(1.f);
    EXPECT_NEAR(x(), 50.f, 5.f);
    // Disabling in mid slide puts the object back where it began, and nothing moves it afterwards.
    hint->SetActive(false);
    EXPECT_EQ(x(), 0.f);
    test::RunSeconds(0.5f);
    EXPECT_EQ(x(), 0.f);
}

TEST(Effects, ASecondPressFlashesGreyAgainFromWhereTheFirstHadGot) {
    const auto door = test::Spawn(R"({SpriteRenderer: {color: '#FF0000'}, UISceneSwitcherOnClick: {},
        SpriteColorEffect: {_sceneSwitcher: .}})");
    const auto sprite = door->GetComponent<SpriteRenderer>();
    test::RunFrames();
    const auto press = [&] { door->GetComponent<UISceneSwitcherOnClick>()->OnClick(); };
    press();
    test::RunSeconds(0.1f);
    // Red falls from 1 to 0.5 on the way to grey, so a value between 0.6 and 0.9 is in mid fade.
    const Color halfway = sprite->color;
    EXPECT_LT(halfway.r, 0.9f);
    EXPECT_GT(halfway.r, 0.6f);
    test::RunSeconds(0.5f);
    press();
    test::RunFrames();
    // A fade that began again from full red would be near 1 here.
    EXPECT_NEAR(sprite->color.r, 0.5f, 0.05f) << "still grey, not back at red";
    test::RunSeconds(0.2f);
    EXPECT_EQ(sprite->color, Color(0.5f, 0.5f, 0.5f, 1.f));
    test::RunSeconds(0.8f);
    // The second press came while the sprite was grey. It still returns to the colour it had
    // before the first press, so that colour must not be taken anew at each press.
    EXPECT_EQ(sprite->color, Color::Hex(0xFF0000));
}

TEST(Effects, APausedGamePulsesAtOnceAndSaysNothing) {
    for (const bool paused : {false, true}) {
        PauseManager::SetPause(paused);
        test::LogCapture log;
        const auto button = test::Spawn("{PulsePauseManager: {}}");
        test::RunSeconds(0.15f);
        // One comparison covers both runs: paused, the button has grown after 0.15 s; otherwise it
        // has not yet begun.
        EXPECT_EQ(button->LocalScale().x > 1.05f, paused) << paused;
        test::RunSeconds(1.f);
        EXPECT_EQ(log.Count("Show Tooltip now."), paused ? 0 : 1);
    }
    // The pause is static and would carry over into later tests.
    PauseManager::SetPause(false);
}

TEST(Effects, ACurveIsSampledWithoutItsEnd) {
    const auto curve = test::Spawn(R"({BezierCurve: {m_points: [A, B, C, D]}, children: [
        {name: A, at: [0, 0]}, {name: B, at: [1, 2]}, {name: C, at: [2, 2]}, {name: D, at: [3, 0]}]})");
    const auto path = curve->GetComponent<BezierCurve>()->GetPath(4);
    // Four samples are at t = 0, 0.25, 0.5 and 0.75, so the last point D is left out.
    ASSERT_EQ(path.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const float t = float(i) / 4.f;
        // With control points at x = 0, 1, 2, 3 and y = 0, 2, 2, 0 the cubic reduces to x = 3t and
        // y = 6t(1 - t); at t = 0.5 both are 1.5.
        EXPECT_NEAR(path[i].x, 3.f * t, 0.001f);
        EXPECT_NEAR(path[i].y, 6.f * t * (1.f - t), 0.001f);
    }
}

}  // namespace
