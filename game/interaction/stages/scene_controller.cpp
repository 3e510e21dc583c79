#include "game/interaction/stages/scene_controller.h"

#include "engine/assets/fields.h"
#include "game/flow/tasks/task_service.h"

using namespace engine;

ENGINE_COMPONENT(SceneController);

void SceneController::Describe(Fields& fields) {
    fields.Required("_stage", _stage);
    fields.Optional("_activeOnStart", _activeOnStart);
    fields.Optional("currentItemIndex", currentItemIndex);
    fields.Optional("_taskType", _taskType);
    fields.Inject(this, &SceneController::Construct);
}

void SceneController::OnEnable() {
    StageBase::OnEnableNextStage += {this, &SceneController::EnableNextStage};
}

void SceneController::OnDisable() {
    StageBase::OnEnableNextStage -= {this, &SceneController::EnableNextStage};
}

void SceneController::Construct(Ref<ITaskService> taskService) {
    _taskService = taskService;
}

void SceneController::Initialize() {
    if (_activeOnStart) Play();
}

void SceneController::Play() {
    if (currentItemIndex < 0 || currentItemIndex >= std::ssize(_stage)) return;
    // Remembered first: a stage with nothing to wait for ends inside its own start.
    _currentStage = _stage[currentItemIndex];
    _currentStage->SetEnabled(true);
    _currentStage->EnableAction(true);
}

void SceneController::EnableNextStage() {
    const bool isLast = currentItemIndex + 1 >= std::ssize(_stage);
    // A last stage may leave the scene as it ends, and the change of scene saves: so the prize is stored first.
    if (isLast) CompleteTask();
    if (_currentStage && currentItemIndex < std::ssize(_stage)) {
        _currentStage->EnableAction(false);
        OnStepEnd();
    }
    if (!isLast) {
        ++currentItemIndex;
        Play();
    } else {
        OnCompleteLevel();
    }
}

void SceneController::CompleteTask() {
    if (!_taskService) return;
    const auto& task = _taskService->GetCurrentTask();
    if (task && task->Type == _taskType) _taskService->SetCompletedTask();
}
