#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is still there in the frame of its release.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A key. Letters and digits are their lower-case character: `Key{'p'}`. Escape is the back key.
enum class Key { None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Up = 273, Down, Right, Left };

/// What the fingers and keys are doing in this frame. Positions are pixels from the bottom left.
/// The pointer is the first finger down; the mouse counts as a finger while its button is held.
class Input {
public:
    static bool PointerDown();
    /// True from the frame of the press up to, but not in, the frame of the release.
    static bool PointerHeld();
    static bool PointerUp();
    /// Where the pointer is, or last was.
    static Vec2 PointerPosition();

    /// The fingers in the order they came down; the pointer alone while multi-touch is off.
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static Touch GetTouch(int index);
    /// Every finger, whether or not multi-touch is on: two-finger gestures need them.
    static const std::vector<Touch>& AllFingers();
    static void SetMultiTouchEnabled(bool enabled);

    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    /// Notches of the mouse wheel in this frame, without and with Shift.
    static float Wheel();
    static float ShiftedWheel();
};

/// Where input comes in, from the window or from a test. It takes effect at the start of the next frame.
/// A finger does one thing a frame, so that even the quickest tap is seen first down and then up.
class InputFeed {
public:
    static void Press(Vec2 position, int fingerId = 0);
    static void Move(Vec2 position, int fingerId = 0);
    static void Release(int fingerId = 0);
    /// Lifts the finger without a click.
    static void Cancel(int fingerId = 0);
    /// Lets go of every finger and key: their releases will never arrive once the focus is lost.
    static void CancelAll();
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void Type(const std::string& text);
    static void TurnWheel(float notches, bool shifted = false);

    /// Makes what has been fed the input of a new frame. The frame loop calls it.
    static void BeginFrame();
};

}  // namespace engine
