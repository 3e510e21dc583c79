/*
 * Requests for a flight arrive through two static events, are filtered by resource type and wait
 * in a queue for their direction. The counter then slides in, and the end of that slide empties
 * both queues into the animation front, which hands each request to its consumption or accrual
 * state. A counter that ignores the panel state plays its queues at once and never slides here.
 * Otherwise every accepted request also restarts the countdown to sliding out.
 */
#include "game/house/diamonds/resource_view_animation.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/common/position_calculation.h"
#include "game/house/diamonds/animated_state.h"
#include "game/house/diamonds/resource_components.h"

using namespace engine;
using namespace GameResources::AnimatedAccrualConsumption;

ENGINE_COMPONENT(ResourceViewAnimation);
ENGINE_COMPONENT(ShowHideState);
ENGINE_COMPONENT(ResourceViewInteractive);

void ResourceViewAnimation::Awake() {
    _consumeState = GetComponent<Consumption>();
    _accrueState = GetComponent<Accrual>();
    // Both states feed the same two events, so a listener here cannot tell from them which
    // direction is flying.
    for (const auto& state : {_consumeState, _accrueState}) {
        state->OnAnimationStart += {this, [this] { OnAnimationStart(); }};
        state->OnAnimationComplete += {this, [this] { OnAnimationComplete(); }};
    }
}

void ResourceViewAnimation::Consume(int count, Vec3 target) {
    _consumeState->Consume(count, target);
}

void ResourceViewAnimation::Accrue(int count, Vec3 spawnPosition) {
    _accrueState->Accrue(count, spawnPosition);
}

void ShowHideState::Describe(Fields& fields) {
    fields.Required("_visiblePosition", _visiblePosition);
    fields.Required("_hiddenPosition", _hiddenPosition);
    fields.Optional("_duration", _duration);
}

void ShowHideState::Awake() {
    _rectTransform = RectTransform::Of(Owner());
}

void ShowHideState::Show() {
    // The opposite slide has to stop first, or two tweens would move the same rect towards
    // different places.
    _hideTween.Kill();
    _showTween = Slide(_visiblePosition, State::Visible);
}

void ShowHideState::Hide() {
    _showTween.Kill();
    _hideTween = Slide(_hiddenPosition, State::Hidden);
}

Tween ShowHideState::Slide(Vec2 position, State state) {
    return tween::AnchorPos(_rectTransform, position, _duration).OnComplete([this, state] {
        // The state changes only at the end of a slide, so until then `CurrentState` still gives
        // the previous one.
        _state = state;
        OnStateChanged(state);
    });
}

void ResourceViewInteractive::Describe(Fields& fields) {
    fields.Optional("_positionCalculation", _positionCalculation);
    fields.Optional("_ignoreShowHideState", _ignoreShowHideState);
    fields.Optional("_timeoutForHide", _timeoutForHide);
}

void ResourceViewInteractive::Awake() {
    _resourceViewAnimation = GetComponent<ResourceViewAnimation>();
    _showHideState = GetComponent<ShowHideState>();
    _resourceView = GetComponent<ResourceView>();
}

void ResourceViewInteractive::OnEnable() {
    OnCallConsume += {this, &ResourceViewInteractive::QueueConsume};
    OnCallAccrue += {this, &ResourceViewInteractive::QueueAccrue};
    _showHideState->OnStateChanged += {this, &ResourceViewInteractive::OnPanelStateChanged};
}

void ResourceViewInteractive::OnDisable() {
    // The events are static and outlive any one counter, so each subscription made on enabling
    // needs its match here.
    OnCallConsume -= {this, &ResourceViewInteractive::QueueConsume};
    OnCallAccrue -= {this, &ResourceViewInteractive::QueueAccrue};
    _showHideState->OnStateChanged -= {this, &ResourceViewInteractive::OnPanelStateChanged};
}

void ResourceViewInteractive::QueueConsume(int count, ResourceType type, Vec3 position) {
    Queue(_consumeOperations, type, {count, position});
}

void ResourceViewInteractive::QueueAccrue(int count, ResourceType type, Vec3 position) {
    Queue(_accrueOperations, type, {count, position});
}

void ResourceViewInteractive::Queue(std::vector<Operation>& queue, ResourceType type, Operation operation) {
    // Every enabled counter hears every request, and this is where those for other resources are
    // dropped.
    if (type != _resourceView->Type()) return;
    queue.push_back(operation);
    if (_ignoreShowHideState) return PlayQueues();
    _hideRoutine.Stop();
    // The wait runs from the latest request, not from the end of a flight. With the default of
    // 1.25 seconds, requests at 0 and 1 second start the hiding at 2.25.
    _hideRoutine = CallAfter(_timeoutForHide, {_showHideState, &ShowHideState::Hide});
    // Needed even when the counter is already in view, because the end of this slide is what plays
    // the queue.
    _showHideState->Show();
}

void ResourceViewInteractive::OnPanelStateChanged(ShowHideState::State state) {
    if (state == ShowHideState::State::Visible) PlayQueues();
}

void ResourceViewInteractive::PlayQueues() {
    // The queue is emptied before its first flight starts, so a request made during the loop goes
    // into a fresh queue and does not disturb the iteration.
    for (const auto& [count, position] : std::exchange(_consumeOperations, {}))
        _resourceViewAnimation->Consume(count, Converted(position));
    for (const auto& [count, position] : std::exchange(_accrueOperations, {}))
        _resourceViewAnimation->Accrue(count, Converted(position));
}

Vec3 ResourceViewInteractive::Converted(Vec3 position) const {
    return _positionCalculation ? _positionCalculation->CalculatePosition(position) : position;
}
