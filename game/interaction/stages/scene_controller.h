#pragma once

#include <vector>

#include "game/flow/scenes/initializable.h"
#include "game/flow/tasks/task.h"
#include "game/interaction/stages/stage_base.h"

class ITaskService;

/// Plays a scene's stages one after another, and after the last completes the child's task.
class SceneController : public engine::Component, public IInitializable {
public:
    static inline engine::Event<> OnCompleteLevel;
    engine::Event<> OnStepEnd;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Construct(engine::Ref<ITaskService> taskService);
    void Initialize() override;

    /// Starts the stage at the current index, if there is one.
    void Play();
    void SetIndex(int index) { currentItemIndex = index; }
    const std::vector<engine::Ref<StageBase>>& Stage() const { return _stage; }
    engine::Ref<StageBase> CurrentStage() const { return _currentStage; }

private:
    void EnableNextStage();
    void CompleteTask();

    std::vector<engine::Ref<StageBase>> _stage;
    bool _activeOnStart = true;
    int currentItemIndex = 0;
    engine::Ref<StageBase> _currentStage;
    engine::Ref<ITaskService> _taskService;
    TaskType _taskType = TaskType::HairSalon;
};
