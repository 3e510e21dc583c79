/*
 * Ticks the registered objects once a frame, in the order they were added. An object already in
 * the list is not added again, so none is ticked twice in a frame.
 */
#include "game/flow/boot/updater.h"

#include "engine/scene/scene.h"

using namespace engine;

ENGINE_COMPONENT(Updater);

void Updater::Awake() {
    SceneManager::DontDestroyOnLoad(Owner());
}

void Updater::Update() {
    for (std::size_t i = 0; i < _tickables.size(); ++i) _tickables[i]->Tick();
}

void Updater::AddTickable(Ref<ITickable> tickable) {
    if (!std::ranges::count(_tickables, tickable)) _tickables.push_back(tickable);
}

void Updater::RemoveTickable(Ref<ITickable> tickable) {
    std::erase(_tickables, tickable);
}
