#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
}

namespace WEQ_Tutorials {

/// How long the pooled hand's gestures last, and the few helpers that its steps share.
class FingerUtils {
public:
    // Seconds, filled by Init. One length serves every direction of a gesture.
    static inline float SWIPE_ANIM_LEENGTH = 0.f;
    static inline float TAP_ANIM_LENGTH = 0.f;
    static inline float TAP_DOWN_ANIM_LENGTH = 0.f;
    static inline float TAP_UP_ANIM_LENGTH = 0.f;
    static inline float SHAKE_ANIM_LENGTH = 0.f;
    static inline float ZOOM_ANIM_LENGTH = 0.f;
    static inline float DOUBLE_TAP_ANIM_LENGTH = 0.f;
    static inline float TWIST_ANIM_LENGTH = 0.f;
    static inline float POINT_ANIM_LENGTH = 0.f;
    static inline float WIPE_ANIM_LENGTH = 0.f;
    static inline float CIRCLE_ANIM_LENGTH = 0.f;
    /// Stands for "endless".
    static constexpr float INFINITY_SECONDS = 1000.f;

    static void Init(engine::Ref<engine::ClipPlayer> skeleton);
    static float GetAnimLength(engine::Ref<engine::ClipPlayer> skeleton, const std::string& name);
    /// Plays `clip1` and then `clip2`, if not empty; the last of them loops if `loop`. With `delay` it begins after a
    /// random time, and never loops.
    static void SetSkeletonAnimation(engine::Ref<engine::ClipPlayer> skeleton, const std::string& clip1,
                                     const std::string& clip2, bool delay, float delayFrom, float delayTo, bool loop);
    /// Returns the seconds into the clip at which it starts.
    static float SetAnimationAtRandomFrame(engine::Ref<engine::ClipPlayer> skeleton, const std::string& name,
                                           bool loop);
    /// With `complete`, one that has an end jumps there first, which runs its completion callback.
    static void KillAndClear(engine::Tween& tween, bool complete = false);

    template <class T>
    static std::vector<T> Copy(const std::vector<T>& items) {
        return items;
    }
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> items) {
        for (int count = int(items.size()); count > 0; --count)
            std::swap(items[count - 1], items[engine::Random::Range(0, count)]);
        return items;
    }
};

}  // namespace WEQ_Tutorials
