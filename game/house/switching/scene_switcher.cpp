/*
 * Listens to static events while enabled and turns each request into a LoadLevelState. All three
 * requests meet in LoadNextScene, which settles the target, lets OnFinishScene handlers run and
 * only then enters the state.
 */
#include "game/house/switching/scene_switcher.h"

#include "core/scenes/scene_loader_base.h"
#include "engine/assets/fields.h"
#include "game/flow/container/di_container.h"
#include "game/flow/states/load_level_state.h"
#include "game/flow/states/state.h"

using namespace engine;

ENGINE_COMPONENT(SceneSwitcher);

std::optional<Scenes> SceneSwitcher::PreviousScene() {
    return ParseEnum<Scenes>(SceneLoaderBase::GetPreviousSceneName(), true);
}

void SceneSwitcher::Describe(Fields& fields) {
    fields.Optional("_nextScene", _nextScene);
    fields.Method("LoadNextScene", this, &SceneSwitcher::LoadNextScene);
}

// The events are static and outlive the scene, so each handler added here has to be removed in
// OnDisable. nextScene is static as well, and is reset so that no target from an earlier switch is
// left in it.
void SceneSwitcher::OnEnable() {
    LoadScene += {this, &SceneSwitcher::LoadNextScene};
    FinishNGoToPrevios += {this, &SceneSwitcher::TryToLoadPreviosScene};
    FinishSceneWithDelay += {this, &SceneSwitcher::LoadNextSceneWithDelay};
    nextScene = Scenes::None;
}

void SceneSwitcher::OnDisable() {
    LoadScene -= {this, &SceneSwitcher::LoadNextScene};
    FinishNGoToPrevios -= {this, &SceneSwitcher::TryToLoadPreviosScene};
    FinishSceneWithDelay -= {this, &SceneSwitcher::LoadNextSceneWithDelay};
    nextScene = Scenes::None;
}

// nextScene is set before OnFinishScene, so handlers can already read where the switch leads. For
// example, LoadNextScene(None) stores and loads _nextScene.
void SceneSwitcher::LoadNextScene(Scenes scene) {
    nextScene = scene == Scenes::None ? _nextScene : scene;
    OnFinishScene();
    GetService<IGameStateMachine>()->Enter<LoadLevelState>(nextScene);
}

// Does nothing if the previous scene's name does not parse. If it parses to None, LoadNextScene
// falls back to _nextScene.
void SceneSwitcher::TryToLoadPreviosScene() {
    if (const auto previous = PreviousScene()) LoadNextScene(*previous);
}

void SceneSwitcher::LoadNextSceneWithDelay(float seconds) {
    CallAfter(seconds, [this] { LoadNextScene(Scenes::None); });
}
