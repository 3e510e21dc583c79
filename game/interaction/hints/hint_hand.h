#pragma once

#include "engine/base/enum.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
}

/// Each is a bool of the hand's animator.
ENGINE_ENUM(FingerAnimation, Idle, SwipeRight_Left, SwipeRight, SwipeLeft, Clean, Double_Tap, Point_Down, Point_Up,
            Point_Left, Point_Right, Shake, Tap, TapDown, TapUp, Swipe_Up);

using FingerAnimationCallback = engine::Callback;

namespace Zelvaro {

/// The hand that shows the child what to do in the salon, the houses and the supermarket (template "Hints/Hand").
/// Its origin is the fingertip. `Hide` is the way out of every mode.
class Finger : public engine::Component {
public:
    /// As a count of clips: just switch the gesture.
    static constexpr float kNoWaiting = -1.f;

    /// The hand that woke last.
    static inline engine::Ref<Finger> m_characterAnimatorController;
    static void InvokeCallback();

    void Describe(engine::Fields& fields) override;
    void Awake() override { m_characterAnimatorController = this; }
    void OnEnable() override { Show(parameter, 1.f); }
    void Update() override;

    /// Set `animationCallback` on the result to hear when the gesture has played `countOfClips` times.
    engine::Ref<Finger> Show(FingerAnimation gesture, float countOfClips);
    engine::Ref<Finger> Show(float countOfClips) { return Show(parameter, countOfClips); }
    /// Comes every two seconds, plays the gesture so many times and goes.
    void ShowRepeatly(FingerAnimation gesture, float countOfClips);
    /// Glides from one world point to another, for ever, resting `interval` seconds in between.
    void SwipeFinger(engine::Vec3 start, engine::Vec3 end, float duration, float interval);
    /// Presses at one world point, drags to another and goes round and round it before it lifts, as a child rubs
    /// there; for ever, resting `interval` seconds in between.
    void SwipeAndRub(engine::Vec3 start, engine::Vec3 end, engine::Vec2 radius, float duration, float interval);
    void KillRepeatlySequence();
    void Hide();

    FingerAnimation parameter = FingerAnimation::Idle;
    FingerAnimationCallback animationCallback;

private:
    void RestoreScale();
    engine::Routine WaitForClips();

    engine::Ref<engine::Animator> _animator;
    float _cureentClipLength = 0.f;
    float _countOfClips = 0.f;
    engine::Tween sequence;
    /// Taken at first use, which for a hand that starts switched off comes before it wakes.
    std::optional<engine::Vec3> _startScale;
    engine::RoutineHandle _waiting;
};

}  // namespace Zelvaro

class FingerAnimationClipsController {
public:
    static void OnComplete(engine::Ref<Zelvaro::Finger> finger, FingerAnimationCallback callback);
};
