/*
 * Greets a child who has not finished the tutorial and takes the player on from the menu.
 * Construct has to run before Initialize, which uses the sound service without a check.
 */
#include "game/house/switching/main_menu_play_button.h"

#include "core/audio/audio_controller_base.h"
#include "engine/assets/fields.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/flow/scenes/scene_loader.h"
#include "game/flow/states/load_level_state.h"
#include "game/flow/states/state.h"

using namespace engine;

ENGINE_COMPONENT(MainMenuPlayButton);

namespace {

// Playing and stopping share this name; with two different names the click would not silence the
// welcome.
constexpr const char* kWelcomeVoice = "nar_tb_zv-1";

}  // namespace

void MainMenuPlayButton::Describe(Fields& fields) {
    fields.Inject(this, &MainMenuPlayButton::Construct);
}

void MainMenuPlayButton::Construct(Ref<IGameStateMachine> gameStateMachine, Ref<ISoundService> soundService) {
    _gameStateMachine = gameStateMachine;
    _soundService = soundService;
}

void MainMenuPlayButton::Initialize() {
    if (!TutorialKeys::IsComplete()) _soundService->PlayVoice(kWelcomeVoice);
}

void MainMenuPlayButton::OnButtonClick() {
    AudioControllerBase::StopSound(kWelcomeVoice);
    // The state machine is preferred when there is one; otherwise the loader goes straight to the
    // same scene.
    if (_gameStateMachine) {
        _gameStateMachine->Enter<LoadLevelState>(TutorialKeys::SceneToResumeIn());
    } else {
        WEQ::SceneLoader::SwitchToScene(TutorialKeys::SceneToResumeIn());
    }
}
