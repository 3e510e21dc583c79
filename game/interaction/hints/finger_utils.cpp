/*
 * Measures the hand's clips once into shared lengths, and wraps the playing of clips and the
 * clearing of tweens. The lengths are 0 until Init has run with a skeleton that has its clips.
 * Finger plays its gestures through SetSkeletonAnimation.
 */
#include "game/interaction/hints/finger_utils.h"

#include "engine/animation/animator.h"

using namespace engine;

namespace WEQ_Tutorials {

void FingerUtils::Init(Ref<ClipPlayer> skeleton) {
    SWIPE_ANIM_LEENGTH = GetAnimLength(skeleton, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(skeleton, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(skeleton, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(skeleton, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(skeleton, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(skeleton, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(skeleton, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(skeleton, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(skeleton, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(skeleton, "Wipe");
    CIRCLE_ANIM_LENGTH = GetAnimLength(skeleton, "Circle_ClockWise");
}

float FingerUtils::GetAnimLength(Ref<ClipPlayer> skeleton, const std::string& name) {
    // Without a skeleton or its clips the length is 0 and an error is logged, so the caller
    // carries on.
    if (skeleton && skeleton->Clips()) return skeleton->Duration(name);
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return 0.f;
}

void FingerUtils::SetSkeletonAnimation(Ref<ClipPlayer> skeleton, const std::string& clip1, const std::string& clip2,
                                       bool delay, float delayFrom, float delayTo, bool loop) {
    if (!skeleton) {
        Log::Info("SetAnimation: Anim is null");
    } else if (delay) {
        // Captures copies of the names, since the caller's strings may be gone when the delay
        // ends. The second call passes false for the delay, so it plays at once.
        const auto play = [=] { SetSkeletonAnimation(skeleton, clip1, clip2, false, 0.f, 0.f, false); };
        tween::DelayedCall(skeleton, Random::Range(delayFrom, delayTo), play, false);
    } else if (!clip1.empty()) {
        // The first clip loops only when nothing follows it. For Tap_Down and then Tap_Down_Idle
        // with `loop`, the first plays once and the second repeats. An empty `clip1` plays
        // nothing, even if `clip2` is given.
        skeleton->Play(clip1, loop && clip2.empty());
        if (!clip2.empty()) skeleton->Queue(clip2, loop);
    }
}

float FingerUtils::SetAnimationAtRandomFrame(Ref<ClipPlayer> skeleton, const std::string& name, bool loop) {
    const float start = Random::Range(0.f, skeleton->Duration(name));
    const float timeScale = skeleton->TimeScale();
    skeleton->Play(name, loop);
    // The jump is made at normal speed so that it covers the full `start` seconds; the old speed
    // is then put back, and a paused hand stays paused.
    skeleton->SetTimeScale(1.f);
    skeleton->Advance(start);
    skeleton->SetTimeScale(timeScale);
    return start;
}

void FingerUtils::KillAndClear(Tween& tween, bool complete) {
    // The caller's variable is emptied before the kill, so a new tween that a completion callback
    // stores there is not lost.
    std::exchange(tween, nullptr).Kill(complete);
}

}  // namespace WEQ_Tutorials
