/*
 * Switches a step's object on and starts its work, and at the end switches it off again.
 */
#include "game/missions/framework/mission_base.h"

#include "engine/assets/fields.h"

using namespace engine;

void MissionBase::Describe(Fields& fields) {
    fields.Method("End", this, &MissionBase::End);
}

void MissionBase::EnableMission() {
    Owner()->SetActive(true);
    Mission();
}

void MissionBase::End() {
    if (m_Voice) m_Voice.Stop();
    Owner()->SetActive(false);
    IsEnd = true;
    // Raised last, because a listener may start the next step at once and should find this one
    // over.
    OnMissionEnd(this);
}

void MissionBase::ReloadCoroutine(Routine routine) {
    DisableHelperCoroutine();
    m_HelperCoroutine = StartRoutine(std::move(routine));
}

void MissionBase::DisableHelperCoroutine() {
    m_HelperCoroutine.Stop();
}
