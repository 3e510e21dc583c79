/*
 * Turns the frame's pointer, touch and wheel input into gesture events. One-finger state runs from
 * touch start through an optional drag to touch up, while pinches and twists build up in their own
 * counters until they pass a threshold. Two fingers and the mouse wheel feed the same two-finger
 * step, so listeners receive the same events from either. The state lives in file-level variables
 * and carries over from frame to frame.
 */
#include "engine/input/gestures.h"

#include <cmath>
#include <optional>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

// Fingers never hold quite still: a gesture begins only after this much of it.
constexpr float kDragStartPixels = 5.f;
constexpr float kPinchStartPixels = 8.f;
constexpr float kTwistStartDegrees = 4.f;

// Wheel turns are converted into finger units so that they pass through the same thresholds: one
// notch counts as 60 pixels, well over the 8 needed to begin.
constexpr float kPinchPixelsPerNotch = 60.f;
constexpr float kTwistDegreesPerNotch = 10.f;
/// A wheel that has rested this long has let go.
constexpr float kWheelRestSeconds = 0.3f;

/// A pinch or a twist, which has to build up before it counts.
struct Effort {
    float total = 0.f;
    bool hasBegun = false;

    bool Counts(float step, float threshold) {
        // Steps keep their sign, so trembling of +3 and -3 cancels out instead of adding up to a
        // gesture. Once begun, any step but zero counts, however small.
        total += step;
        hasBegun |= std::abs(total) >= threshold;
        return hasBegun && step != 0.f;
    }
};

Gesture oneFinger;
bool isDragging = false;
Gesture twoFingers;
Effort pinch, twist;
std::optional<float> wheelTurnedAt;

Ref<SceneObject> Pick(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider> collider = camera ? Physics::OverlapPoint(camera->ScreenToWorld(screenPoint)) : nullptr;
    return collider ? collider->Owner() : nullptr;
}

void FollowOneFinger() {
    if (!Input::PointerHeld() && !Input::PointerUp()) return;
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerDown())
        oneFinger = {.position = position, .startPosition = position, .pickedObject = Pick(position)};
    // The delta must be taken before the position is overwritten. On the first frame both are
    // equal, so it is zero.
    oneFinger.delta = position - oneFinger.position;
    oneFinger.position = position;
    oneFinger.touchCount = static_cast<int>(Input::AllFingers().size());

    if (Input::PointerDown()) return Gestures::TouchStart(oneFinger);
    if (Input::PointerUp()) {
        // The flag is cleared before the handler runs, and DragEnd comes ahead of TouchUp.
        if (std::exchange(isDragging, false)) Gestures::DragEnd(oneFinger);
        return Gestures::TouchUp(oneFinger);
    }
    Gestures::TouchHeld(oneFinger);
    // A drag needs a picked object that still exists, and distance is measured from where the
    // finger landed, so slow movement counts too. The frame that starts a drag raises both
    // DragStart and Drag.
    if (!isDragging && oneFinger.pickedObject && glm::distance(position, oneFinger.startPosition) >= kDragStartPixels) {
        isDragging = true;
        Gestures::DragStart(oneFinger);
    }
    if (isDragging) Gestures::Drag(oneFinger);
}

void RaiseTwoFingerStep(Vec2 middle, float spread, float degrees) {
    twoFingers = {.position = middle,
                  .startPosition = middle,
                  .touchCount = 2,
                  .pickedObject = oneFinger.pickedObject,
                  .deltaPinch = std::abs(spread),
                  .twistAngle = degrees};
    // deltaPinch carries only the size of the change; its direction is told by which event is
    // raised.
    if (pinch.Counts(spread, kPinchStartPixels)) (spread < 0.f ? Gestures::PinchIn : Gestures::PinchOut)(twoFingers);
    if (twist.Counts(degrees, kTwistStartDegrees)) Gestures::Twist(twoFingers);
}

float AngleOf(Vec2 line) {
    // Angles jump from 180 to -180, so they are compared through DeltaAngle: from 179 to -179 is a
    // turn of 2, not -358.
    return std::atan2(line.y, line.x) * kRadToDeg;
}

void FollowTwoFingers() {
    const std::vector<Touch>& fingers = Input::AllFingers();
    if (fingers.size() >= 2 && !fingers[0].IsLifted() && !fingers[1].IsLifted()) {
        const Vec2 now = fingers[1].position - fingers[0].position;
        // Undoing each finger's own movement gives the previous line between them. If only the
        // second moves, from 280 to 300 with the first at 100, the spread is 200 - 180 = 20.
        const Vec2 before = now - fingers[1].delta + fingers[0].delta;
        RaiseTwoFingerStep(fingers[0].position + now * 0.5f, glm::length(now) - glm::length(before),
                           DeltaAngle(AngleOf(before), AngleOf(now)));
    } else if (Input::Wheel() != 0.f || Input::ShiftedWheel() != 0.f) {
        wheelTurnedAt = Time::UnscaledNow();
        RaiseTwoFingerStep(Input::PointerPosition(), Input::Wheel() * kPinchPixelsPerNotch,
                           Input::ShiftedWheel() * kTwistDegreesPerNotch);
    } else if (!wheelTurnedAt || Time::UnscaledNow() - *wheelTurnedAt > kWheelRestSeconds) {
        // The exchange resets the counter, so the end is raised once and the next gesture builds
        // up from zero. After wheel use this waits for the rest period, because a wheel gives no
        // sign of release.
        if (std::exchange(pinch, {}).hasBegun) Gestures::PinchEnd(twoFingers);
        if (std::exchange(twist, {}).hasBegun) Gestures::TwistEnd(twoFingers);
    }
}

void RecogniseGestures() {
    // One finger goes first, because the two-finger step copies the object it picked.
    FollowOneFinger();
    FollowTwoFingers();
}

}  // namespace

ENGINE_FRAME_STEP(PointerEvents, RecogniseGestures);

}  // namespace engine
