#pragma once

#include "engine/scene/component.h"

namespace Vostrel {

/// Turns the pointer into swipes and clicks, for anyone who listens. One to a scene. A press swipes at most once.
class Swipe : public engine::Component {
public:
    using DoSwipe = engine::Event<>;
    /// With the pointer's place on the screen.
    using DoSwipePos = engine::Event<engine::Vec3>;

    static inline DoSwipe OnSwipeUp, OnSwipeDown, OnSwipeLeft, OnSwipeRight;
    static inline DoSwipePos OnSwipeMouseDown, OnSwipeMouseUP, OnMouseClickUp, OnMouseDoubleClick;

    void Update() override { DirectionAngleInput(); }
    void DirectionAngleInput();

    /// The slope of the line through both, from -90 to 90 degrees.
    static float GetAngle(engine::Vec2 from, engine::Vec2 to);
    static float RadToDegree(float radians) { return radians * engine::kRadToDeg; }
    static void Right() { OnSwipeRight(); }
    static void Left() { OnSwipeLeft(); }
    static void Up() { OnSwipeUp(); }
    static void Down() { OnSwipeDown(); }

private:
    void Release(engine::Vec2 pointer);

    /// Where the press began.
    engine::Vec2 currentPos{0.f};
    bool activeInput = false;
    float clickTimer = 0.f;
};

}  // namespace Vostrel
