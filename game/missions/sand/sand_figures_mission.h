#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/missions/framework/mission_base.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace Characters {
class Tiblo;
}
namespace WEQ_Tutorials {
class FingerTutorial;
}

/// What a heap of sand hides.
class SandFigure : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Of its entry in the album.
    const std::string& Key() const { return m_Key; }

private:
    std::string m_Key;
};

/// On the beach: rub a heap away to find a sand figure, and walk on with Tiblo to the next. The figures come in turn,
/// and the next visit goes on where this one stopped.
class SandFiguresMission : public MissionBase {
public:
    /// The badge that tells of a new picture in the album.
    struct NewContent {
        void Describe(engine::Fields& fields);
        void Enable() const;

        engine::Ref<engine::SceneObject> SpawnPosition;
        engine::Ref<engine::Animator> AnimatorUpdate;
    };

    /// From one heap to the next.
    static constexpr float BG_SIZE = 21.53f;

    void Describe(engine::Fields& fields) override;
    void Mission() override;
    void OnDisable() override;

    /// Sets up the next heap and its figure.
    void EnableFigure();
    /// The finger has taken off some more sand.
    void SandErase();
    /// The heap is gone.
    void SandErased();
    void StateChanged();

private:
    using Effects = std::vector<engine::Ref<engine::ParticleSystem>>;

    void Dig();
    engine::Routine JumpForJoy();

    std::vector<engine::Ref<SandFigure>> m_Figures;
    std::vector<engine::Ref<engine::SceneObject>> m_Sands;
    int m_Number = 3;
    Effects m_ReloadParticle, m_OverCharacterParticle, m_EraseParticles;
    float m_EraseDelay = 0.5f;
    NewContent m_NewContent;
    engine::Ref<engine::SceneObject> m_StartPoint;
    bool m_EraseParticleRdy = true;
    /// Heaps cleared, and the figure under the present one.
    int m_Counter = 0;
    int m_Index = 0;
    PlayingSound m_Speaker, m_SandErase;
    std::shared_ptr<WEQ_Tutorials::FingerTutorial> m_FingerTutorial;
    /// Kept, because the closing panel has a Tiblo of its own.
    engine::Ref<Characters::Tiblo> m_Tiblo;
};
