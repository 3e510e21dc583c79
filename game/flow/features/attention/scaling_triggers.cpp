/*
 * Decides when scaling effects start and stop, and leaves the tweens to the effect itself. One
 * component starts an effect after a random wait, one after a time without a press on its object,
 * and one hands it from button to button on a repeating timer.
 */
#include "game/flow/features/attention/scaling_triggers.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/flow/common/enumerable_extensions.h"
#include "game/flow/features/attention/scaling.h"

using namespace engine;

ENGINE_COMPONENT(StartScalingWithRandomDelay);
ENGINE_COMPONENT(PulseIfInactive);
ENGINE_COMPONENT(ControlScalingButton);

void StartScalingWithRandomDelay::Describe(Fields& fields) {
    fields.Required("_scaling", _scaling);
    fields.Optional("_minDelay", _minDelay);
    fields.Optional("_maxDelay", _maxDelay);
    fields.Optional("_playOnStart", _playOnStart);
    fields.Method("Play", this, &StartScalingWithRandomDelay::Play);
}

void StartScalingWithRandomDelay::Start() {
    if (_playOnStart) Play();
}

void StartScalingWithRandomDelay::Play() {
    // Calls to Play do not cancel each other. Each start replaces the running sequence, so the
    // last one to fire sets the rhythm.
    CallAfter(Random::Range(_minDelay, _maxDelay), {_scaling, &Scaling::StartScale});
}

void PulseIfInactive::Describe(Fields& fields) {
    fields.Required("_pulsing", _pulsing);
    fields.Optional("_idleTime", _idleTime);
}

void PulseIfInactive::Update() {
    if (!_isActive) return;
    _timer += Time::Delta();
    if (_timer < _idleTime || _isPulsing) return;
    _isPulsing = true;
    // Counting stops here and resumes when a later press is released.
    _isActive = false;
    _pulsing->StartScale();
}

void PulseIfInactive::OnPointerDown(PointerEvent&) {
    // A held button does not count as idle. The press clears the timer, and time runs from zero
    // again after the release.
    _isActive = false;
    StopPulsing();
}

void PulseIfInactive::StopPulsing() {
    // Only a pulse that this component started is stopped, so one begun elsewhere goes on.
    if (_isPulsing && _pulsing) _pulsing->StopScale();
    _isPulsing = false;
    _timer = 0.f;
}

void ControlScalingButton::Describe(Fields& fields) {
    fields.Required("_buttons", _buttons);
}

void ControlScalingButton::NextButton() {
    constexpr float kSecondsEach = 3.f;
    // The old button stops first, which puts its scale back. The random pick may be the same
    // button again, and it then swells from its resting scale.
    if (_currentButton) _currentButton->StopScale();
    _currentButton = EnumerableExtensions::GetRandomElement(_buttons);
    _currentButton->StartScale();
    CallAfter(kSecondsEach, {this, &ControlScalingButton::NextButton});
}
