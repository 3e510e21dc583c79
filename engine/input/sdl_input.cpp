/*
 * Translates SDL events into `InputFeed` calls and keeps no state of its own. Touches and the
 * mouse take separate paths, but both end as finger ids with positions measured from the bottom
 * left of the view. SDL can imitate a mouse from touches and touches from a mouse; both imitations
 * are dropped, or one action would be fed twice.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

// Touch ids start one above this, so a touch can never be taken for the mouse.
constexpr int kMouseFinger = 0;

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            // SDL's code for a character key is the character itself, so 'p' passes through as
            // 112. Other keys without a case above all become `Key::None`, which is still fed.
            return code < SDLK_DELETE ? static_cast<Key>(code) : Key::None;
    }
}

/// A finger held down that slides onto a bar beside the view, or the mouse dragged out of the window, stays at the
/// view's edge: what it carries is let go where it can still be seen, and reached again.
Vec2 Held(Vec2 position, const Rect& view) {
    return glm::clamp(position, Vec2(0.f), view.Size());
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Vec2 pixels, const Rect& view) {
    // A track pad's fingers are not on the picture, and the mouse's imitation of one is heard as the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Without SDL's video subsystem the device is not looked up, and the finger counts as being on
    // the screen.
    const SDL_TouchDeviceType device =
        SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetTouchDeviceType(finger.touchId) : SDL_TOUCH_DEVICE_DIRECT;
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // SDL's ids are 64 bits wide. The mask keeps 28 of them, so that the sum fits an `int` and
    // stays above the mouse's id.
    const int id = kMouseFinger + 1 + static_cast<int>(finger.fingerId & 0xFFFFFFF);
    // SDL gives fractions of the window with y downwards. In a window 800 pixels high, y 0.25 is
    // 600 from the bottom, or 500 in a view that starts at 100.
    const Vec2 inWindow = Vec2{finger.x, 1.f - finger.y} * pixels, position = inWindow - view.Min();
    if (finger.type == SDL_FINGERDOWN) {
        if (view.Contains(inWindow)) InputFeed::Press(position, id);
    } else {
        // Also runs for the lift, before the release: a release carries no position, so this move
        // sets where the finger ends.
        InputFeed::Move(Held(position, view), id);
    }
    if (finger.type == SDL_FINGERUP) InputFeed::Release(id);
}

}  // namespace

void FeedSdlEvent(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels, const Rect& view) {
    const auto inWindow = [&](int x, int y) {
        // Flips y in points, then scales: with 400 points for 800 pixels, a mouse y of 100 becomes
        // (400 - 100) * 2 = 600.
        return Vec2{static_cast<float>(x), windowPoints.y - static_cast<float>(y)} * windowPixels / windowPoints;
    };
    const auto toPixels = [&](int x, int y) { return inWindow(x, y) - view.Min(); };
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(event.tfinger, windowPixels, view);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (view.Contains(inWindow(event.button.x, event.button.y)))
                    InputFeed::Press(toPixels(event.button.x, event.button.y), kMouseFinger);
            } else
                InputFeed::Release(kMouseFinger);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 position = toPixels(event.motion.x, event.motion.y);
                // Only a held mouse is kept at the edge. A hovering one may report positions
                // outside the view, even negative ones.
                InputFeed::Move((event.motion.state & SDL_BUTTON_LMASK) ? Held(position, view) : position,
                                kMouseFinger);
            }
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::TurnWheel(static_cast<float>(event.wheel.y), (SDL_GetModState() & KMOD_SHIFT) != 0);
            break;
        case SDL_KEYDOWN:
            // Holding Backspace goes on deleting, as each repeat is fed as a new press; other keys
            // press once however long they are held.
            if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE)
                InputFeed::PressKey(ToKey(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            InputFeed::ReleaseKey(ToKey(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            InputFeed::Type(event.text.text);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            InputFeed::CancelAll();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                InputFeed::CancelAll();
            break;
        default:
            break;
    }
}

}  // namespace engine
