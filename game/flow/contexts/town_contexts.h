#pragma once

#include "game/flow/contexts/scene_context.h"
#include "game/flow/scenes/scene_loader_service.h"

class CameraPositionSave;

/// Runs the registrars and nothing else, which suits any scene that builds itself.
class MapSceneContext : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
};

/// A floor of Tiblo's house: fixed furniture, and the child's dolls.
class TibloHouseSceneContext : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
};

/// A floor of the player's house: her own furniture, her dolls, and the view where she left it.
class PlayerHouseSceneContext : public SceneContextBase, public ICoroutineRunner {
public:
    void Describe(engine::Fields& fields) override;
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }

private:
    engine::Ref<CameraPositionSave> _cameraPositionSave;
};

/// The same floor in the furniture editor, without dolls.
class EditorHouseSceneContext : public SceneContextBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;

private:
    engine::Ref<CameraPositionSave> _cameraPositionSave;
};

class TutorialHouseSceneContext : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
};
