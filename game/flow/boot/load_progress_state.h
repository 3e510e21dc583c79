#pragma once

#include "game/flow/scenes/scenes.h"
#include "game/flow/states/state.h"

class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;

/// Reads the child's progress, or makes that of a new game, brings the locks in line with the catalogues, and goes on
/// to the first scene.
class LoadProgressState : public IPayloadedState<Scenes> {
public:
    LoadProgressState(engine::Ref<IGameStateMachine> stateMachine, engine::Ref<IPersistentProgressService> progress,
                      engine::Ref<ISaveLoadService> saveLoad, engine::Ref<IStaticDataService> staticData);

    void Enter(Scenes scene) override;
    void Exit() override;

private:
    void LoadProgressOrInitNew();
    void OnRemoteConfigLoaded();

    engine::Ref<IGameStateMachine> _stateMachine;
    engine::Ref<IPersistentProgressService> _progress;
    engine::Ref<ISaveLoadService> _saveLoad;
    engine::Ref<IStaticDataService> _staticData;
};
