#pragma once

#include "game/flow/states/state.h"

class IPersistentProgressService;
class IShoppingService;
class IStaticDataService;

/// Ends the first-run tutorial: locks again what was only lent for it, and goes to the map.
class FinishTutorialState : public IState {
public:
    FinishTutorialState(engine::Ref<IGameStateMachine> stateMachine, engine::Ref<IShoppingService> shopping,
                        engine::Ref<IStaticDataService> staticData, engine::Ref<IPersistentProgressService> progress);
    void Enter() override;

private:
    void SetCloseScenes();

    engine::Ref<IGameStateMachine> _stateMachine;
    engine::Ref<IShoppingService> _shopping;
    engine::Ref<IStaticDataService> _staticData;
    engine::Ref<IPersistentProgressService> _progress;
};
