#pragma once

// What the fairy meets on her way.

#include <vector>

#include "engine/base/enum.h"
#include "game/missions/course/pattern_level.h"
#include "game/missions/items/action_item_base.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class AnimationEventHandler;
class FairySticker;
class MagicParticle;

/// Something grumpy in the fairy's way, or thrown at her by the boss. It gets her if it touches her, and turns friendly
/// if a spell touches it first. It is as good as new each time it is shown.
class FairyObstacle : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ImpactsType, Confuse, Repel, NeutralizesRibbon, NeutralizesBubble);

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    ImpactsType TypeImpact() const { return m_TypeImpact; }
    bool IsDefused() const { return m_IsDifused; }

    /// A trap that has sprung.
    void Trigger();
    /// Hit by a spell: it is worth a point once it has changed shape, and may drop a sticker.
    void Defuse();
    /// Goes away, for no point.
    void Deactivate();

private:
    void SetHarmless(bool harmless);

    ImpactsType m_TypeImpact = ImpactsType::Confuse;
    engine::Ref<MagicParticle> m_DefuseParticle;
    engine::Ref<FairySticker> m_Sticker;
    float m_ChanseDropSticker = 0.1f;
    /// The first moves the whole of it, the second only its figure.
    engine::Ref<engine::Animator> m_AllObstacleAnimator, m_ObstacleAnimator;
    engine::Ref<AnimationEventHandler> m_ObstacleAnimationEventHandler;
    engine::Ref<engine::Collider> m_Collider;
    /// The hand that points at it, if it wears one. Once it has sprung the hand on her shows instead, and one is
    /// enough.
    engine::Ref<engine::SceneObject> m_Hint;
    bool m_IsDifused = false;
};

/// A clock to tap for more time.
class FairyClock : public ActionItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Action() override;

    bool IsActive() const { return m_IsActive; }
    /// Collected: the picture goes at once, the rest when its sparkles are over.
    void Deactivate();

private:
    engine::Ref<engine::ParticleSystem> m_TimeParticle;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    bool m_IsActive = true;
};

/// A stretch of the fairy's sky.
class FairyPatternLevel : public PatternLevel {
public:
    void Describe(engine::Fields& fields) override;
    /// Draws lots for the clocks; the obstacles see to themselves.
    void ResetPatter() override;
    /// Clears the sky for the boss, for good.
    void DeactivatePatternElements();

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Clocks;
    float m_SpawnClockChanse = 1.f;
    std::vector<engine::Ref<FairyObstacle>> m_Obstacles;
};
