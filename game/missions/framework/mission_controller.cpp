/*
 * Listens for the end of each step and answers by enabling the next in the list, or by loading a
 * scene after the last.
 */
#include "game/missions/framework/mission_controller.h"

#include "engine/assets/fields.h"
#include "game/house/switching/scene_switcher.h"

using namespace engine;

ENGINE_COMPONENT(MissionController);

void MissionController::Describe(Fields& fields) {
    fields.Optional("nextScene", nextScene);
    fields.Required("m_Sequence", m_Sequence);
    fields.Method("LoadNextScene", this, &MissionController::LoadNextScene);
}

void MissionController::OnEnable() {
    for (const auto& step : m_Sequence) step->OnMissionEnd += {this, &MissionController::Advance};
}

void MissionController::OnDisable() {
    for (const auto& step : m_Sequence) {
        // By now a step may have been destroyed, so the reference is tested first.
        if (step) step->OnMissionEnd -= {this, &MissionController::Advance};
    }
}

void MissionController::Start() {
    m_Sequence.at(m_Index)->EnableMission();
}

void MissionController::Advance() {
    // With three steps, indices 0 and 1 move on and index 2 leaves the scene.
    if (m_Index >= std::ssize(m_Sequence) - 1) {
        Log::Info("Все миссии завершены.");
        return LoadNextScene();
    }
    Log::Info(fmt::format("Миссия с индексом {} завершена.", m_Index));
    m_Sequence[++m_Index]->EnableMission();
}

void MissionController::LoadNextScene() {
    SceneSwitcher::LoadScene(nextScene == Scenes::None ? Scenes::MainMenu : nextScene);
}
