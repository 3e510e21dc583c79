#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
}

namespace DailyReward {

/// A reward box that hops for attention, flies to a preview spot to open, and goes back to its place.
class Box : public engine::Component {
public:
    /// The lid is off: the content may be shown now.
    static inline engine::Event<> OnOpenAnimationComplete;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void OpenBox(engine::Ref<engine::SceneObject> previewTransform);
    void SetActiveForClaim(bool active);
    void SetJump(bool state);

private:
    static constexpr const char* m_JumpAnimatorBool = "Jump";

    void StepBehind(engine::Ref<engine::SceneObject> preview);
    void GoHome();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::SceneObject> m_InitialParent;
    int m_SiblingIndex = 0;
    engine::Vec3 m_InitialScale{1.f};
    engine::Vec3 m_InitialLocalPosition{0.f};
};

}  // namespace DailyReward
