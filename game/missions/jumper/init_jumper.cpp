/*
 * Sets the run up before Jumper starts: one random runner is switched on and handed over with the
 * instruction voice, and the score panel gets her spawn point.
 */
#include "game/missions/jumper/init_jumper.h"

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "game/missions/framework/indications.h"
#include "game/missions/jumper/jumper.h"
#include "game/missions/runner/character_runner.h"

using namespace engine;

ENGINE_COMPONENT(InitJumper);

void InitJumper::CharacterJumper::Describe(Fields& fields) {
    fields.Required("m_Runner", m_Runner);
    fields.Required("m_ParticleSPawnPosition", m_ParticleSPawnPosition);
    fields.Optional("m_Character", m_Character);
}

void InitJumper::Describe(Fields& fields) {
    MissionBase::Describe(fields);
    fields.Required("m_Jumper", m_Jumper);
    fields.Required("m_ScorePanel", m_ScorePanel);
    fields.Required("m_Characters", m_Characters);
}

void InitJumper::Mission() {
    Utils::ShuffleThis(m_Characters);
    // at(0) throws if content lists no characters. Only the chosen one is switched on here.
    m_CharacterJumper = m_Characters.at(0);
    m_CharacterJumper.Jumper()->Owner()->SetActive(true);
    // Must come before SetVoice, which passes on the handle stored here.
    EnableSpeaker();
    m_Jumper->SetJumper(m_CharacterJumper.Jumper());
    m_Jumper->SetVoice(m_Speaker);
    m_ScorePanel->SetSpawnTransform(m_CharacterJumper.ParticleSpawnPosition());
    // Last, since Jumper::Mission needs the runner and the voice set above.
    End();
}

void InitJumper::EnableSpeaker() {
    m_Speaker = EndlessCourse::Instruct({"tb_qv-201", "tb_qv-127", "tb_qv-239"});
}
