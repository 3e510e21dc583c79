#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/enum.h"

namespace engine {
class Animator;
}

/// A doll's poses; each is a bool and a clip of her animator. Сarrying starts with a Cyrillic letter, here and there.
ENGINE_ENUM(AnimatorParameters, None, Idle1, Idle2, Walk, TapReaction, SitDown, SitIdle, Сarrying, Drink, IdleCloseEyes,
            IdleOpenEyes, HairDrying, Joi, Sleep, WalkSide, WalkStop);

using AnimationCallback = engine::Callback;

/// Switches a doll's pose, and can call back once the pose has played a number of times:
///     doll->SetAnimation(AnimatorParameters::Joi, 1)->animationCallback = {this, &Stage::Finish};
class CharacterAnimatorController : public engine::Component {
public:
    /// The old pose and the new.
    static inline engine::Event<AnimatorParameters, AnimatorParameters> OnSwitchAnimation;

    /// The pose to go back to.
    AnimatorParameters prevParameter = AnimatorParameters::None;
    /// Dropped by every change of pose, so set it afterwards.
    AnimationCallback animationCallback;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    engine::Ref<CharacterAnimatorController> SetAnimation(AnimatorParameters pose, float countOfClips = 1.f);
    /// Plays any bool of the animator, without it becoming the current pose.
    void SetAnimation(const std::string& parameterName);
    /// Leaves the pose without taking up another.
    void SkipCurrentAnimation();
    /// Notes the pose without playing it.
    void SetParameter(AnimatorParameters pose) { parameter = pose; }
    /// Holds the wait for the callback; the clip plays on.
    void Pause(bool pause);
    float GetClipLength(AnimatorParameters pose) const;
    void InvokeCallback() { animationCallback(); }

    AnimatorParameters Parameter() const { return parameter; }
    engine::Ref<engine::Animator> animator() const { return _animator; }

private:
    AnimatorParameters parameter = AnimatorParameters::None;
    engine::Ref<engine::Animator> _animator;
    float _cureentClipLength = 0.f;
    float _countOfClips = 0.f;
    float _timer = 0.f;
    bool _isTimerRunning = false;
    bool _isAnimationRunning = false;
    bool _animTemp = false;
    bool _timerTemp = false;
};

struct AnimationClipsController {
    static void OnComplete(engine::Ref<CharacterAnimatorController> driver, AnimationCallback callback) {
        driver->animationCallback = std::move(callback);
    }
};

/// Two lists of poses, kept as content.
class AnimationParamsSO : public engine::DataAsset {
public:
    std::vector<::AnimatorParameters> AnimatorParameters;

    void Describe(engine::Fields& fields) override;

private:
    std::vector<::AnimatorParameters> _animatorParameters;
};

/// Lets a clip show or hide the object that it plays on.
class AnimationEvents : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetActiveTrue() { Owner()->SetActive(true); }
    void SetActiveFlase() { Owner()->SetActive(false); }
};
