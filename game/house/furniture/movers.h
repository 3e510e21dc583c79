#pragma once

// Things in a room that move by themselves once they have been touched.

#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "game/house/common/action.h"
#include "game/interaction/touch/interection.h"

namespace Zelvaro {
class Drag;
}

/// Starts an item's action on a quick tap, but not on a longer hold, which is a drag.
class EnableActionOnClick : public engine::Component, public engine::IPointerDown, public engine::IPointerUp {
public:
    static constexpr float TimeClick = 0.1f;

    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

private:
    engine::Routine TimeThePress();

    engine::Ref<IAction> _componentIAction;
    float _currentTimeClick = 0.f;
    engine::RoutineHandle _timing;
};

/// Slides out to a point, and back again the next time.
class Mover : public Interection, public IAction {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Action() override;

private:
    engine::Ref<engine::SceneObject> _pointShow;
    engine::Vec3 _pointHide{0.f};
    engine::Tween _tweenMove;
    bool _isShowed = false;
};

/// Flies along a curve, spinning, and takes no taps until it lands.
class ThrowItem : public Interection, public IAction {
public:
    void Describe(engine::Fields& fields) override;
    void Action() override;

private:
    engine::Ref<engine::SceneObject> _currentControl, _targetControl, _targetPoint;
    float _durationMove = 2.f;
    bool _needRotate = true;
    float _targetRotate = 180.f;
    float _durationRotate = 2.5f;
    engine::Ref<engine::SceneObject> _rotateElment;
};

/// Floats home after being dragged away.
class ReturnToStartPosition : public Interection {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void StartMove() { MoveToStartPoint(); }

private:
    void MoveToStartPoint();

    engine::Ref<Zelvaro::Drag> _drag;
    engine::Vec3 _startPosition{0.f};
    engine::Ref<engine::SceneObject> _parent;
    engine::Tween _moveTween;
};
