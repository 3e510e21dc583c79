/*
 * Turns queued finger, key, wheel and text events into a picture of the input that holds for one
 * frame. The `InputFeed` calls gather changes in one shared `State`; `BeginFrame` applies them,
 * and the `Input` queries read what it left. Held keys are the exception: they change as soon as
 * they are fed. Nothing here locks, so feeding, the frame step and the queries belong on one
 * thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/application.h"

namespace engine {
namespace {

struct FingerChange {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct Keyboard {
    std::vector<Key> pressed;
    std::string text;
    float wheel = 0.f;
    float shiftedWheel = 0.f;
};

// `fed` gathers keyboard and wheel input between frames, and `frame` is the part that queries
// read. `fingers` is the full truth, `reported` the copy of it that multi-touch may narrow to the
// pointer.
struct State {
    std::vector<FingerChange> queued;
    std::vector<Touch> fingers;
    std::vector<Touch> reported;
    // An id and not a pointer to the finger, because `fingers` moves its elements when it grows or
    // shrinks.
    std::optional<int> pointerFinger;
    Vec2 pointerPosition{};
    bool multiTouch = true;
    Keyboard fed;
    Keyboard frame;
    std::vector<Key> held;
};

State& TheState() {
    static State state;
    return state;
}

Touch* FindFinger(int fingerId) {
    auto& fingers = TheState().fingers;
    const auto found = std::ranges::find(fingers, fingerId, &Touch::fingerId);
    return found == fingers.end() ? nullptr : &*found;
}

const Touch* Pointer() {
    const auto& id = TheState().pointerFinger;
    return id ? FindFinger(*id) : nullptr;
}

/// False when the finger has already done something else in this frame, and the change must wait.
bool Apply(const FingerChange& change) {
    State& state = TheState();
    Touch* finger = FindFinger(change.fingerId);
    if (!finger) {
        if (change.phase == TouchPhase::Began) {
            state.fingers.push_back({change.fingerId, change.position, Vec2{}, TouchPhase::Began});
            // A finger already down never inherits this role: if the pointer lifts while a second
            // finger stays, the next new press becomes the pointer.
            if (!state.pointerFinger) state.pointerFinger = change.fingerId;
        } else if (change.phase == TouchPhase::Moved && state.fingers.empty()) {
            // This is the mouse hovering with no button held. A release or move of an unknown
            // finger otherwise counts as applied and vanishes.
            state.pointerPosition = change.position;
        }
        return true;
    }
    // A press and release fed together are thus spread out: Began in the first frame, Ended in the
    // second, gone in the third.
    if (finger->phase == TouchPhase::Began || finger->IsLifted()) return false;
    if (change.phase == TouchPhase::Began) {
        // Its release was lost: end the old press first.
        finger->phase = TouchPhase::Canceled;
        // The press stays queued. The next `BeginFrame` erases the canceled finger, and the press
        // then adds it anew.
        return false;
    }
    if (change.phase != TouchPhase::Moved) {
        // Whatever is being dragged gets to the end of the move before it is let go.
        if (finger->phase == TouchPhase::Moved) return false;
        // The position fed with a release is only a filler, so it is not copied: the finger lifts
        // where it last was.
        finger->phase = change.phase;
    } else if (change.position != finger->position) {
        // Moves within a frame add up: from x 10 to 13 and then to 18 gives a delta of 8.
        finger->delta += change.position - finger->position;
        finger->position = change.position;
        finger->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace

bool Input::PointerDown() {
    return Pointer() && Pointer()->phase == TouchPhase::Began;
}
bool Input::PointerHeld() {
    return Pointer() && !Pointer()->IsLifted();
}
bool Input::PointerUp() {
    return Pointer() && Pointer()->IsLifted();
}
Vec2 Input::PointerPosition() {
    return TheState().pointerPosition;
}

const std::vector<Touch>& Input::Touches() {
    return TheState().reported;
}
int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}
Touch Input::GetTouch(int index) {
    // Throws `std::out_of_range` for a bad index; a negative one becomes a huge `size_t` and
    // throws as well.
    return Touches().at(static_cast<size_t>(index));
}
const std::vector<Touch>& Input::AllFingers() {
    return TheState().fingers;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    TheState().multiTouch = enabled;
}

bool Input::KeyDown(Key key) {
    return std::ranges::count(TheState().frame.pressed, key) > 0;
}
bool Input::KeyHeld(Key key) {
    return std::ranges::count(TheState().held, key) > 0;
}
const std::string& Input::TypedText() {
    return TheState().frame.text;
}
float Input::Wheel() {
    return TheState().frame.wheel;
}
float Input::ShiftedWheel() {
    return TheState().frame.shiftedWheel;
}

void InputFeed::Press(Vec2 position, int fingerId) {
    TheState().queued.push_back({fingerId, TouchPhase::Began, position});
}
void InputFeed::Move(Vec2 position, int fingerId) {
    TheState().queued.push_back({fingerId, TouchPhase::Moved, position});
}
void InputFeed::Release(int fingerId) {
    TheState().queued.push_back({fingerId, TouchPhase::Ended, Vec2{}});
}
void InputFeed::Cancel(int fingerId) {
    TheState().queued.push_back({fingerId, TouchPhase::Canceled, Vec2{}});
}

void InputFeed::CancelAll() {
    State& state = TheState();
    // Cleared before the cancels are queued, so that presses still waiting never take effect and
    // nothing delays the cancels.
    state.queued.clear();
    state.held.clear();
    for (const Touch& finger : state.fingers) Cancel(finger.fingerId);
}

void InputFeed::PressKey(Key key) {
    TheState().fed.pressed.push_back(key);
    // A repeated press counts as a new `KeyDown`, but is listed as held only once.
    if (!Input::KeyHeld(key)) TheState().held.push_back(key);
}

void InputFeed::ReleaseKey(Key key) {
    std::erase(TheState().held, key);
}
void InputFeed::Type(const std::string& text) {
    TheState().fed.text += text;
}

void InputFeed::TurnWheel(float notches, bool shifted) {
    Keyboard& fed = TheState().fed;
    (shifted ? fed.shiftedWheel : fed.wheel) += notches;
}

void InputFeed::BeginFrame() {
    State& state = TheState();
    // Leaves `fed` empty, so presses, text and wheel notches last exactly one frame.
    state.frame = std::exchange(state.fed, {});

    // Must come before the queue is applied: an id can only come down again once its lifted finger
    // is gone.
    std::erase_if(state.fingers, [](const Touch& finger) { return finger.IsLifted(); });
    if (!Pointer()) state.pointerFinger.reset();
    for (Touch& finger : state.fingers) {
        finger.phase = TouchPhase::Stationary;
        finger.delta = {};
    }

    // Once a change waits, the same finger's later ones wait behind it.
    size_t waiting = 0;
    // Packs the waiting changes to the front in place; `waiting` never passes the element being
    // read. With press 1, move 1, release 1, press 2 queued, both presses apply and move 1,
    // release 1 remain, in that order.
    for (const FingerChange& change : state.queued) {
        const auto end = state.queued.begin() + static_cast<std::ptrdiff_t>(waiting);
        const bool behind =
            std::ranges::find(state.queued.begin(), end, change.fingerId, &FingerChange::fingerId) != end;
        if (behind || !Apply(change)) state.queued[waiting++] = change;
    }
    state.queued.resize(waiting);

    // Without a pointer the last position stays, or the one a hovering mouse has just set.
    if (const Touch* pointer = Pointer()) state.pointerPosition = pointer->position;
    state.reported.clear();
    for (const Touch& finger : state.fingers)
        if (state.multiTouch || finger.fingerId == state.pointerFinger) state.reported.push_back(finger);
}

}  // namespace engine

ENGINE_FRAME_STEP(Input, engine::InputFeed::BeginFrame);
