#pragma once

#include <string>
#include <vector>

#include "core/audio/playing_sound.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
}

class AnimationEventHandler;
class FairyObstacle;
class FairySticker;
class MagicParticle;

/// The big grump at the end of the fairy game. He throws obstacles until two spells have cheered him up.
/// He stays where he arrived, so he must throw only traps: a push would leave him behind, off the screen.
class FairyBoss : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Makes all the bullets he will ever throw.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Flies in from the right, and is activated when he has arrived.
    void ShowBoss(float duration);
    void Activate();
    void GetDamage();
    void BossLoose();

private:
    engine::Routine Emission();
    void Shoot();
    void Leave();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<AnimationEventHandler> m_AnimationEventHandler;
    engine::Ref<MagicParticle> m_DefuseParticle;
    std::vector<engine::Ref<FairyObstacle>> m_BulletTemplates;
    /// Of each template.
    int m_CountBulletInPool = 5;
    /// The pause between two shots, for each hit that is still needed.
    float m_ShootingTemp = 0.5f;
    /// A bullet starts this far above or below him.
    float m_YRange = 1.f;
    engine::Ref<FairySticker> m_BossSticker;
    std::string m_BossShowSound, m_BossBGSound, m_BossChengePhaseSound;
    std::vector<std::string> m_BossVoice;

    std::vector<engine::Ref<FairyObstacle>> m_BulletObstaclePool;
    PlayingSound m_BossBGLoopSound;
    /// The hits still needed.
    int m_CurrentPhase = 2;
    engine::RoutineHandle m_Emission;
};
