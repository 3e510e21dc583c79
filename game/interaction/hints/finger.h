#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
class Renderer;
}  // namespace engine

/// The names of the pooled hand's clips.
ENGINE_ENUM(FingerAnimations, Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap, Tap_Scaling,
            Point_Up, Point_Down, Point_Left, Point_Right, Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
            Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary, Twist_ClockWise,
            Twist_AntiClockWise, Shake, Clean, Wipe, Circle_ClockWise, Circle_CounterClockWise, None);

namespace WEQ_Tutorials {

ENGINE_ENUM(Directions, Up, Down, Left, Right);

/// The pooled hand of the painting and mission hints. Its origin is the fingertip. Get one from `FingerManager`.
class Finger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `loop` goes for `next` when there is one, and else for `anim`.
    void SetAnimation(FingerAnimations anim, FingerAnimations next, bool loop);
    void SetAnimation(const std::string& anim, const std::string& next, bool loop);
    void Pause();
    void Resume();
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }

    void Occupy() { _avaliable = false; }
    /// Hides it and gives it back to the pool.
    void Release();
    bool isAvaliable() const { return _avaliable; }

    engine::Ref<engine::SceneObject> SelfTransform() const { return Owner(); }
    /// The picture of the hand itself.
    engine::Ref<engine::Renderer> GetSelfMeshRenderer() const { return _selfMeshRenderer; }
    void SetScale(float scale) { SetScale(engine::Vec3(scale)); }
    void SetScale(engine::Vec3 scale) { Owner()->SetLocalScale(scale); }
    void SetEulerAngle(engine::Vec3 degrees) { Owner()->SetEulerAngles(degrees); }
    void SetParent(engine::Ref<engine::SceneObject> parent) { Owner()->SetParent(parent); }
    void MoveTo(engine::Vec3 target, float moveTime, engine::Ease ease, engine::Callback onComplete = nullptr);
    void SetSortingOrder(int order);
    void SetSortingLayer(int layerId);

    engine::Ref<engine::ClipPlayer> skeleton;

private:
    bool _avaliable = true;
    engine::Ref<engine::Renderer> _selfMeshRenderer;
};

}  // namespace WEQ_Tutorials

namespace Zelvaro {

/// Plays one gesture on a hand of the pooled kind.
class FingerTutorial : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetAnimation(FingerAnimations gesture, bool loop, int countOfLoops = 1);

private:
    engine::Ref<WEQ_Tutorials::Finger> _finger;
};

}  // namespace Zelvaro
