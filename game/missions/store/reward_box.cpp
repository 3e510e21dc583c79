/*
 * Runs the opening of a reward box as one tween sequence: out to the preview spot, a pause, the
 * signal that the content may appear, then shrinking away and growing back at home. Awake and
 * OpenBox record the home values that GoHome restores.
 */
#include "game/missions/store/reward_box.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/tween/tween.h"

using namespace engine;

ENGINE_COMPONENT(DailyReward::Box);

namespace DailyReward {

constexpr float kStepSeconds = 0.5f;
constexpr float kPreviewScale = 1.6f;

void Box::Describe(Fields& fields) {
    fields.Method("OpenBox", this, &Box::OpenBox);
    fields.Method("SetActiveForClaim", this, &Box::SetActiveForClaim);
    fields.Method("SetJump", this, &Box::SetJump);
}

void Box::Awake() {
    m_Animator = GetComponent<Animator>();
    m_InitialParent = Owner()->Parent();
    m_SiblingIndex = Owner()->SiblingIndex();
    m_InitialScale = Owner()->LocalScale();
}

void Box::OpenBox(Ref<SceneObject> previewTransform) {
    // Must be read before the change of parent, since it is relative to the old one.
    m_InitialLocalPosition = Owner()->LocalPosition();
    m_Animator->SetTrigger("Open");
    Owner()->SetParent(previewTransform);
    // Arrives at 0.5 s, signals at 1 s, starts shrinking at 1.5 s, goes home at 2 s while its
    // scale is zero, and is full size at 2.5 s.
    tween::Sequence(this)
        .Append(tween::Move(Owner(), previewTransform->Position(), kStepSeconds))
        .Join(tween::Scale(Owner(), kPreviewScale, kStepSeconds))
        .AppendInterval(kStepSeconds)
        .AppendCallback([this, previewTransform] {
            OnOpenAnimationComplete();
            StepBehind(previewTransform);
        })
        .AppendInterval(kStepSeconds)
        .Append(tween::Scale(Owner(), 0.f, kStepSeconds))
        .AppendCallback({this, &Box::GoHome})
        .Append(tween::Scale(Owner(), m_InitialScale, kStepSeconds));
}

void Box::SetActiveForClaim(bool active) {
    m_Animator->SetBool("ActiveForClaim", active);
}

void Box::SetJump(bool state) {
    m_Animator->SetBool(m_JumpAnimatorBool, state);
}

void Box::StepBehind(Ref<SceneObject> preview) {
    Owner()->SetParent(preview->Parent());
    // A preview at index 3 puts the box at 2; a preview at 0 would give -1, so 0 is the floor.
    Owner()->SetSiblingIndex(std::max(preview->SiblingIndex() - 1, 0));
}

void Box::GoHome() {
    // The parent comes first, because the index and local position count within it.
    Owner()->SetParent(m_InitialParent);
    Owner()->SetSiblingIndex(m_SiblingIndex);
    Owner()->SetLocalPosition(m_InitialLocalPosition);
}

}  // namespace DailyReward
