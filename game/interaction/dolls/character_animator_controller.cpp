/*
 * Shows a doll's pose by raising the animator bool named after it, and times how long it has
 * played. SetAnimation lowers the old bool, drops the old callback and starts the run. The caller
 * then sets animationCallback, and Update adds up frame time until the clip has lasted the asked
 * number of times, ends the run and calls back.
 */
#include "game/interaction/dolls/character_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"

using namespace engine;

ENGINE_COMPONENT(CharacterAnimatorController);
ENGINE_COMPONENT(AnimationEvents);
ENGINE_DATA(AnimationParamsSO);

void CharacterAnimatorController::Describe(Fields& fields) {
    fields.Optional("parameter", parameter);
    fields.Required("_animator", _animator);
}

void CharacterAnimatorController::OnEnable() {
    SetAnimation(parameter);
}

void CharacterAnimatorController::Update() {
    if (!_isAnimationRunning) return;
    // The length is read afresh each frame, so the wait follows whichever clip is playing now.
    const AnimationClip* clip = _animator ? _animator->CurrentClip() : nullptr;
    _cureentClipLength = clip ? clip->length : 0.f;
    if (_cureentClipLength <= 0.f || !animationCallback) return;

    // With a 2 second clip and a count of 1.5, the wait ends once _timer has reached 3 seconds.
    _isTimerRunning = _timer < _cureentClipLength * _countOfClips;
    if (_isTimerRunning) {
        _timer += Time::Delta();
        return;
    }
    _timer = 0.f;
    // Cleared first, as the callback may well start another pose and wait for that one too.
    _isAnimationRunning = false;
    InvokeCallback();
}

Ref<CharacterAnimatorController> CharacterAnimatorController::SetAnimation(AnimatorParameters pose,
                                                                           float countOfClips) {
    // Returning to the previous pose leaves prevParameter as it was: with Idle1 before Walk, going
    // back to Idle1 does not record Walk.
    if (pose != prevParameter) prevParameter = parameter;
    OnSwitchAnimation(parameter, pose);
    // Has to come before parameter changes, since it lowers the bool of the pose that parameter
    // still names.
    SkipCurrentAnimation();
    parameter = pose;
    _countOfClips = countOfClips;
    _animator->SetBool(EnumName(pose), true);
    _isAnimationRunning = true;
    return this;
}

void CharacterAnimatorController::SetAnimation(const std::string& parameterName) {
    prevParameter = parameter;
    SkipCurrentAnimation();
    _animator->SetBool(parameterName, true);
    _isAnimationRunning = true;
}

void CharacterAnimatorController::SkipCurrentAnimation() {
    animationCallback = nullptr;
    _animator->SetBool(EnumName(parameter), false);
}

void CharacterAnimatorController::Pause(bool pause) {
    if (pause) {
        // Update returns early while this flag is down, so _timer keeps its value and the wait
        // resumes from there.
        _animTemp = std::exchange(_isAnimationRunning, false);
        _timerTemp = std::exchange(_isTimerRunning, false);
    } else {
        _isAnimationRunning = _animTemp;
        _isTimerRunning = _timerTemp;
    }
}

float CharacterAnimatorController::GetClipLength(AnimatorParameters pose) const {
    if (!_animator || !_animator->Controller()) return 0.f;
    if (const AnimationClip* clip = _animator->FindClip(EnumName(pose))) return clip->length;
    Log::Warning("Animation clip for parameter '" + EnumName(pose) + "' not found.");
    return 0.f;
}

void AnimationParamsSO::Describe(Fields& fields) {
    fields.Optional("_animatorParameters", _animatorParameters);
    fields.Optional("AnimatorParameters", AnimatorParameters);
}

void AnimationEvents::Describe(Fields& fields) {
    fields.Method("SetActiveTrue", this, &AnimationEvents::SetActiveTrue);
    fields.Method("SetActiveFlase", this, &AnimationEvents::SetActiveFlase);
}
