#pragma once

#include "engine/animation/curve.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

// Components that fit one element to the shape of the screen, once, when they wake. A shape is [width, height].

/// How far this screen is from the shape that an element was designed for (0) towards another shape (1).
class Adjustment {
public:
    void Describe(engine::Fields& fields);
    float GetEvaluatedRatio() const;

private:
    engine::Vec2 _referenceAspect{16.f, 9.f};
    engine::Vec2 _targetAspect{4.f, 3.f};
    engine::Curve _curve = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
};

class AspectAnchorPosition : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    Adjustment _adjustment;
    engine::Vec2 _targetAnchoredPosition{0.f};
};

class AspectScale : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    Adjustment _adjustment;
    engine::Vec3 _targetScale{1.f};
};

/// Raises an event on screens that are narrower than, wider than or just like a given shape.
class AspectAction : public engine::Component {
public:
    /// Flags: content may give their sum.
    ENGINE_NESTED_ENUM(Ratio, Smaller = 1, Bigger = 2, Equals = 4);

    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    engine::Vec2 _referenceAspect{16.f, 9.f};
    Ratio _ratio = Ratio::Bigger;
    engine::SceneEvent<> _onSelectedRatio;
};
