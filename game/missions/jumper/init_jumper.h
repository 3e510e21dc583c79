#pragma once

#include <vector>

#include "game/missions/framework/mission_base.h"
#include "game/missions/store/family_characters.h"

class CharacterRunner;
class ItemIndication;
class Jumper;

/// The puddle jumper's first step: picks who of the family runs, and starts the instruction.
class InitJumper : public MissionBase {
public:
    struct CharacterJumper {
        void Describe(engine::Fields& fields);
        engine::Ref<CharacterRunner> Jumper() const { return m_Runner; }
        engine::Ref<engine::SceneObject> ParticleSpawnPosition() const { return m_ParticleSPawnPosition; }
        Enums::Characters Character() const { return m_Character; }

        engine::Ref<CharacterRunner> m_Runner;
        engine::Ref<engine::SceneObject> m_ParticleSPawnPosition;
        Enums::Characters m_Character = Enums::Characters::Dad;
    };

    void Describe(engine::Fields& fields) override;
    void Mission() override;
    void EnableSpeaker();

private:
    engine::Ref<Jumper> m_Jumper;
    engine::Ref<ItemIndication> m_ScorePanel;
    std::vector<CharacterJumper> m_Characters;
    CharacterJumper m_CharacterJumper;
    /// Not `m_Voice`: it has to go on after this step has ended.
    PlayingSound m_Speaker;
};
