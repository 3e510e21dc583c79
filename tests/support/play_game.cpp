/*
 * Answers the play driver's questions by reading the game's live state, and gives the game one
 * order: a change of scene through its state machine.
 */
#include "tests/support/play_game.h"

#include "core/audio/audio_controller_base.h"
#include "core/audio/audio_stream_container.h"
#include "core/scenes/scene_loader_base.h"
#include "core/scenes/service_fade.h"
#include "game/flow/container/di_container.h"
#include "game/flow/states/load_level_state.h"

namespace test::game {

bool HasBooted() {
    const std::string& scene = engine::SceneManager::ActiveScene()->Name();
    return scene != kFirstScene && scene != engine::EnumName(Scenes::Bootstrap);
}

bool IsCovered() {
    return SceneLoaderBase::IsLoadingLevel() || WEQ::ServiceFade::IsCovering();
}

bool IsSpeaking() {
    const auto voices = AudioControllerBase::GetGroup(AudioGroupSettings::VOICE);
    // A missing voice group counts as silence.
    return voices && voices->IsSoundPlayingAny();
}

bool EnterScene(const std::string& name) {
    // An unknown name parses to nothing, so the state machine is left alone and the caller gets
    // false.
    const auto scene = engine::ParseEnum<Scenes>(name);
    if (scene) GetService<IGameStateMachine>()->Enter<LoadLevelState>(*scene);
    return scene.has_value();
}

}  // namespace test::game
