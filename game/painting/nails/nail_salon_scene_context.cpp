/*
 * Prepares the nail painting scene and its main controller. The scene context sets the task, gives
 * the scene controller its services and then starts the game loop, in that order. The installer
 * makes the main controller available through both its static instance and the container.
 */
#include "game/painting/nails/nail_salon_scene_context.h"

#include "engine/assets/fields.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/states/simple_states.h"
#include "game/flow/tasks/task_service.h"
#include "game/painting/nails/main_game_controller.h"
#include "game/painting/nails/paint_scene_controller.h"

using namespace engine;

ENGINE_COMPONENT(NailSalonSceneContext);
ENGINE_COMPONENT(Game::Scripts::Core::MainGameControllerInstaller);

void NailSalonSceneContext::Describe(Fields& fields) {
    SceneContextBase::Describe(fields);
    fields.Required("_paintSceneController", _paintSceneController);
}

void NailSalonSceneContext::Init(DiContainer&, Ref<IGameStateMachine> gameStateMachine) {
    const Ref<ITaskService> tasks = GetService<ITaskService>();
    // Set before the scene gets the task service, so that Construct can already find the new task
    // there.
    tasks->SetNewTask(TaskType::PaintSalon);
    _paintSceneController->Construct(tasks, GetService<ISaveLoadService>(), GetService<IPersistentProgressService>());
    // Comes last, when the scene controller already has its services.
    gameStateMachine->Enter<GameLoopState>();
}

namespace Game::Scripts::Core {

void MainGameControllerInstaller::Describe(Fields& fields) {
    fields.Required("_mainGameController", _mainGameController);
}

void MainGameControllerInstaller::Install(Wirelet::Core::Container::DIContainer& container) {
    _mainGameController->Initialize();
    container.Bind(_mainGameController);
}

}  // namespace Game::Scripts::Core
