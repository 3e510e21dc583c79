/*
 * Feeds presses, moves and raw SDL events into the input queue, then runs frames and reads what
 * the game sees of them. Nothing fed is visible until a frame runs, and a queue of quick events is
 * spread over several frames. The same feed drives the gesture tests, where pinches, twists and
 * the wheel arrive through static events.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

#include "engine/input/gestures.h"
#include "engine/input/sdl_input.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

/// A letter for each frame: down, held, up or nothing.
std::string PointerOver(int frames) {
    // Down is asked first and up before held, so a frame in which several are true still gives one
    // letter.
    std::string seen;
    for (int i = 0; i < frames; ++i) {
        test::RunFrames();
        seen += Input::PointerDown() ? 'D' : Input::PointerUp() ? 'U' : Input::PointerHeld() ? 'h' : '.';
    }
    return seen;
}

void Feed(const SDL_Event& event, const Rect& view = {0, 0, 800, 600}) {
    // The window is 400 by 300 points but 800 by 600 pixels, so mouse positions double. SDL counts
    // y from the top, the engine from the bottom.
    FeedSdlEvent(event, {400, 300}, {800, 600}, view);
}

TEST(Input, TapsQuickerThanAFrameAreAllSeen) {
    InputFeed::Press({10, 10});
    InputFeed::Release();
    InputFeed::Press({20, 20});
    InputFeed::Move({50, 60});
    InputFeed::Release();
    // Five events take five frames: each press and release needs its own, and the move fills the
    // held one.
    EXPECT_EQ(PointerOver(5), "DUDhU");
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(50, 60)) << "the touch is still there as it is released";
    EXPECT_EQ(PointerOver(1), ".");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, ASecondFingerNeverBecomesThePointer) {
    Input::SetMultiTouchEnabled(false);
    InputFeed::Press({10, 10}, 7);
    InputFeed::Press({90, 90}, 8);
    EXPECT_EQ(PointerOver(2), "Dh");
    EXPECT_EQ(Input::TouchCount(), 1);
    InputFeed::Release(7);
    // The second finger is still down as the first lifts, but must neither take over the pointer
    // nor move it.
    InputFeed::Move({95, 95}, 8);
    EXPECT_EQ(PointerOver(3), "U..");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST(Input, TheWindowsMouseAndFingersArePixelsAndLosingFocusLetsGo) {
    // (100, 50) doubles to (200, 100) from the top, which is 500 from the bottom. Finger positions
    // are shares of the window: 0.25 of 600 is 150 down, so 450.
    Feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}});
    Feed({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
    // SDL makes up mouse events from touches. This one must be dropped, or the finger would count
    // twice and make three touches.
    Feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    EXPECT_EQ(PointerOver(2), "Dh");
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 500));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(400, 450));

    Feed({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(PointerOver(2), "U.");
    EXPECT_EQ(Input::TouchCount(), 0);

    // Between bars: the view's own pixels, and nothing from a press on a bar.
    const Rect view{0, 100, 800, 400};
    // y = 20 is 40 pixels down, within the 100-pixel bar at the top; 0.95 of 600 is 570, in the
    // bar below 500.
    Feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}}, view);
    Feed({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.5f, .y = 0.95f}}, view);
    EXPECT_EQ(PointerOver(2), "..");
    // 150 is 300 pixels down, so 300 up from the window's foot and 200 up from the view's.
    Feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 150}}, view);
    Feed({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 1, .x = 0.5f, .y = 0.5f}}, view);
    EXPECT_EQ(PointerOver(1), "D");
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 200));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(400, 200));

    // Held down and slid onto a bar, or out of the window, each stays at the view's edge, and is let go there.
    Feed({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = -20, .y = 290}}, view);
    Feed({.tfinger = {.type = SDL_FINGERUP, .touchId = 1, .fingerId = 1, .x = 0.5f, .y = 0.1f}}, view);
    // This event carries no position. Its zeros would mean the top left corner, (0, 400), so the
    // (0, 0) expected below shows that a mouse release keeps the last place.
    Feed({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}}, view);
    EXPECT_EQ(PointerOver(1), "h");
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(0, 0));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(400, 400));
    EXPECT_EQ(PointerOver(1), "U");
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(0, 0));

    // Hovering over a bar is over nothing in the view.
    Feed({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 10}}, view);
    PointerOver(1);
    // A hover is not pulled to the edge: 600 - 20 - 100 = 480 lies above the view's 400.
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 480));
}

TEST(Gestures, TwoFingersOrTheWheelPinchAndTwistEvenWithMultiTouchOff) {
    test::PlayDriver play;
    Input::SetMultiTouchEnabled(false);
    float spread = 0.f, turned = 0.f;
    int ends = 0;
    // Adding one event and subtracting the other leaves the net change.
    Gestures::PinchOut += [&](const Gesture& gesture) { spread += gesture.deltaPinch; };
    Gestures::PinchIn += [&](const Gesture& gesture) { spread -= gesture.deltaPinch; };
    Gestures::Twist += [&](const Gesture& gesture) { turned += gesture.twistAngle; };
    Gestures::PinchEnd += [&](const Gesture&) { ++ends; };

    play.Pinch(play.AtShare(0.5f, 0.5f), 2.f);
    EXPECT_GT(spread, 150.f);
    EXPECT_EQ(turned, 0.f);
    play.Pinch(play.AtShare(0.5f, 0.5f), 1.f, 90.f);
    EXPECT_NEAR(turned, 90.f, 5.f);
    // The second gesture keeps its spread and only turns, so it ends no pinch.
    EXPECT_EQ(ends, 1);

    spread = 0.f;
    InputFeed::TurnWheel(-1.f);
    // A wheel has no release; the pinch ends by itself once the wheel has been still.
    play.Wait(0.5f);
    EXPECT_LT(spread, 0.f);
    EXPECT_EQ(ends, 2);

    turned = 0.f;
    SDL_SetModState(KMOD_LSHIFT);
    Feed({.wheel = {.type = SDL_MOUSEWHEEL, .y = 2}});
    // Shift is cleared before a frame runs, so the modifier must be read when the event is fed.
    SDL_SetModState(KMOD_NONE);
    play.Wait(0.5f);
    EXPECT_GT(turned, 10.f) << "Shift turns the wheel into a twist";
    EXPECT_EQ(ends, 2);
}

}  // namespace
