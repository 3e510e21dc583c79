/*
 * Moves furniture by tweens: a slide to a point and back, a flight along a curve, and a return
 * home after a drag. `EnableActionOnClick` times a press and calls `Action` on the `IAction` it
 * was given, an interface that `Mover` and `ThrowItem` implement. The movers test `IsInteraction`
 * before they start a tween.
 */
#include "game/house/furniture/movers.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/house/common/mathematics.h"
#include "game/interaction/touch/input_information.h"

using namespace engine;

ENGINE_COMPONENT(EnableActionOnClick);
ENGINE_COMPONENT(Mover);
ENGINE_COMPONENT(ThrowItem);
ENGINE_COMPONENT(ReturnToStartPosition);

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kReturnSeconds = 1.f;
constexpr int kFlightPoints = 100;
constexpr int kSpinLoops = 2;
// Each of the two loops takes 0.5 * 0.8 = 0.4 of `_durationRotate`. With the default 2.5 seconds
// that is 1 second a loop and 2 in all, as long as the default `_durationMove`.
constexpr float kSpinLoopShare = 0.5f * 0.8f;
}  // namespace

void EnableActionOnClick::Describe(Fields& fields) {
    fields.Required("_componentIAction", _componentIAction);
}

void EnableActionOnClick::OnPointerDown(PointerEvent&) {
    _timing.Stop();
    _timing = StartRoutine(TimeThePress());
}

void EnableActionOnClick::OnPointerUp(PointerEvent&) {
    _timing.Stop();
    // The exchange reads the time and clears it for the next press. With frames of 0.04 seconds,
    // two counted frames give 0.08 and start the action, three give 0.12 and do not.
    if (std::exchange(_currentTimeClick, 0.f) <= TimeClick) _componentIAction->Action();
}

Routine EnableActionOnClick::TimeThePress() {
    while (true) {
        _currentTimeClick += Time::Delta();
        co_await NextFrame();
    }
}

void Mover::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_pointShow", _pointShow);
    fields.Method("Action", this, &Mover::Action);
}

void Mover::Awake() {
    _pointHide = Owner()->Position();
}

void Mover::Action() {
    if (!IsInteraction()) return;
    // The flag flips when the slide starts, not when it ends, so a tap halfway kills the running
    // tween and sends the item back from where it is.
    _tweenMove.Kill();
    _tweenMove = tween::Move(Owner(), _isShowed ? _pointHide : _pointShow->Position(), kSlideSeconds);
    _isShowed = !_isShowed;
}

void ThrowItem::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_currentControl", _currentControl);
    fields.Required("_targetControl", _targetControl);
    fields.Required("_targetPoint", _targetPoint);
    fields.Optional("_durationMove", _durationMove);
    fields.Optional("_needRotate", _needRotate);
    fields.Optional("_targetRotate", _targetRotate);
    fields.Optional("_durationRotate", _durationRotate);
    fields.Optional("_rotateElment", _rotateElment);
    fields.Method("Action", this, &ThrowItem::Action);
}

void ThrowItem::Action() {
    if (!IsInteraction()) return;
    Interact(false);
    if (_needRotate) {
        // Relative and incremental, so the second loop goes on from the first: by default two
        // steps of -180 add up to -360.
        tween::Rotate(_rotateElment, {0.f, 0.f, -_targetRotate}, _durationRotate * kSpinLoopShare)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(kSpinLoops, LoopType::Incremental);
    }
    const auto flight = Mathematics::BezierCurve(kFlightPoints, Owner()->Position(), _targetPoint->Position(),
                                                 _currentControl->Position(), _targetControl->Position());
    tween::Path(Owner(), flight, _durationMove).SetEase(Ease::Linear).OnComplete({this, [this] { Interact(true); }});
}

void ReturnToStartPosition::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_drag", _drag);
}

void ReturnToStartPosition::OnEnable() {
    _parent = Owner()->Parent();
    _startPosition = Owner()->Position();
    _drag->OnStopDrag += {this, &ReturnToStartPosition::MoveToStartPoint};
}

void ReturnToStartPosition::OnDisable() {
    _drag->OnStopDrag -= {this, &ReturnToStartPosition::MoveToStartPoint};
}

void ReturnToStartPosition::MoveToStartPoint() {
    // The parent is restored even when interaction is off; only the move home is skipped then.
    Owner()->SetParent(_parent);
    if (!IsInteraction()) return;
    _moveTween.Kill();
    _moveTween = tween::Move(Owner(), _startPosition, kReturnSeconds);
}
