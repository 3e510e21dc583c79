/*
 * Runs each scene change as a routine that starts the core's loader, waits frame by frame until it
 * is idle and then calls back. `_complete` is false during that wait, and a request that finds it
 * so ends without its callback.
 */
#include "game/flow/scenes/scene_loader_service.h"

#include "game/flow/scenes/scene_loader.h"

#include <utility>

using namespace engine;

namespace Game::Infrastructure::Services {

SceneLoader::SceneLoader(Ref<ICoroutineRunner> coroutineRunner) : _coroutineRunner(coroutineRunner) {}

void SceneLoader::Load(Scenes scene, Callback onLoaded) {
    _coroutineRunner->StartCoroutine(LoadScene(scene, std::move(onLoaded)));
}

bool SceneLoader::WouldRefuse(Scenes scene) const {
    const bool someoneElseIsLoading = _complete && WEQ::SceneLoader::IsLoadingLevel();
    return scene == Scenes::None || someoneElseIsLoading;
}

void SceneLoader::AdoptRunning(Callback onLoaded) {
    _coroutineRunner->StartCoroutine(AwaitRunning(std::move(onLoaded)));
}

Routine SceneLoader::AwaitRunning(Callback onLoaded) {
    if (!_complete) co_return;
    _complete = false;
    while (WEQ::SceneLoader::IsLoadingLevel()) co_await NextFrame();
    _complete = true;
    // Noted before the callback, so that a `Load` of this scene made from inside it already finds
    // the adoption.
    _adopted = WEQ::SceneLoader::GetCurrentScene();
    onLoaded();
}

Routine SceneLoader::LoadScene(Scenes scene, Callback onLoaded) {
    if (!_complete) co_return;
    // `exchange` forgets the adoption whichever scene is asked for, so it serves once. After
    // adopting `Map`, the first `Load` of `Map` just calls back, and a second one goes to the
    // loader.
    if (std::exchange(_adopted, Scenes::None) == scene && WEQ::SceneLoader::GetCurrentScene() == scene) {
        onLoaded();
        co_return;
    }
    if (!WEQ::SceneLoader::SwitchToScene(scene)) {
        Log::Error("The scene " + EnumName(scene) + " cannot be loaded");
        co_return;
    }
    // Cleared only after the switch was accepted, so a refused one does not block later requests.
    _complete = false;
    while (WEQ::SceneLoader::IsLoadingLevel()) co_await NextFrame();
    // Set before the callback, which may itself ask for the next scene.
    _complete = true;
    onLoaded();
}

}  // namespace Game::Infrastructure::Services
