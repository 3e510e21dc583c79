#pragma once

#include <memory>

#include "game/missions/items/action_item_base.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

/// What carries the heroine through the air: to the right, and up and down. A tap on it frees her from a trap.
class TibloFairyCharacter : public ActionItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { m_StartYPosition = Owner()->Position().y; }
    void FixedUpdate() override;
    void Action() override;

    void SetMove(bool move) { m_InGame = move; }
    /// Without it she only bobs.
    void SetMoveRight(bool right) { m_MoveRight = right; }
    engine::Tween MoveTo(engine::Vec2 offset, float duration);

    void Confuse();
    void PushOff();
    void Ribbon(bool tied);
    void Bubble(bool caught);
    void SetOvverideAnimator(std::shared_ptr<engine::AnimatorController> controller);

private:
    float m_Speed = 1.f;
    float m_SpeedY = 1.f;
    /// How far she bobs either side of the height she woke at.
    float m_YMoveRange = 2.f;
    engine::Ref<engine::Animator> m_Animator;

    float m_StartYPosition = 0.f;
    bool m_InGame = false;
    bool m_MoveTop = true;
    bool m_MoveRight = true;
};
