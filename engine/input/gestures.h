#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct Gesture {
    /// Pixels from the bottom left; for two fingers, the point between them.
    Vec2 position{};
    Vec2 startPosition{};
    Vec2 delta{};
    int touchCount = 1;
    /// The object of the front collider under the finger when it came down.
    Ref<SceneObject> pickedObject;
    /// How many pixels the fingers closed or spread in this frame; never negative.
    float deltaPinch = 0.f;
    /// Degrees turned in this frame, anticlockwise.
    float twistAngle = 0.f;
};

/// What the fingers do, told to anyone who listens, whatever they touch. The mouse wheel pinches, and twists with
/// Shift.
struct Gestures {
    /// The first finger: down, in every later frame of the press, and up.
    static inline Event<const Gesture&> TouchStart, TouchHeld, TouchUp;
    /// The same finger, when it came down on a collider and has moved.
    static inline Event<const Gesture&> DragStart, Drag, DragEnd;
    static inline Event<const Gesture&> PinchIn, PinchOut, PinchEnd;
    static inline Event<const Gesture&> Twist, TwistEnd;
};

}  // namespace engine
