#pragma once

#include <optional>

#include "game/flow/container/service.h"
#include "game/flow/tasks/task.h"

class IPersistentProgressService;
class IStaticDataService;

class ITaskFactory : public IService {
public:
    /// Nothing for `Unknown`.
    virtual std::optional<Task> CreateTask(TaskType type) = 0;
};

/// Makes tasks with their configured reward, and draws the supermarket's shopping list.
class TaskFactory : public ITaskFactory {
public:
    explicit TaskFactory(engine::Ref<IStaticDataService> staticData) : _staticData(staticData) {}
    std::optional<Task> CreateTask(TaskType type) override;

private:
    engine::Ref<IStaticDataService> _staticData;
};

/// The current task. It lives in the player's progress, so it survives a restart.
class ITaskService : public IService {
public:
    /// Replaces the current task, even one that is still to be paid for.
    virtual void SetNewTask(TaskType type) = 0;
    virtual std::optional<Task>& GetCurrentTask() = 0;
    /// This and `SetCompletedTask` need a current task.
    virtual bool TaskCompleted() = 0;
    virtual void ClearCurrentTask() = 0;
    virtual void SetCompletedTask() = 0;
};

class TaskService : public ITaskService {
public:
    TaskService(engine::Ref<ITaskFactory> factory, engine::Ref<IPersistentProgressService> progress)
        : _factory(factory), _progress(progress) {}

    void SetNewTask(TaskType type) override { GetCurrentTask() = _factory->CreateTask(type); }
    std::optional<Task>& GetCurrentTask() override;
    bool TaskCompleted() override { return GetCurrentTask().value().Completed; }
    void ClearCurrentTask() override { GetCurrentTask().reset(); }
    void SetCompletedTask() override { GetCurrentTask().value().Completed = true; }

private:
    engine::Ref<ITaskFactory> _factory;
    engine::Ref<IPersistentProgressService> _progress;
};
