#pragma once

#include "game/flow/container/di_container.h"
#include "game/flow/scenes/scenes.h"
#include "game/flow/states/state.h"

/// Where the game rests in a scene that has nothing to build.
class GameLoopState : public IState {
public:
    void Enter() override {}
};

/// The way out of a house. Rooms, furniture, camera and dolls are progress writers, so loading a level saves them.
class SaveEnvironment : public IPayloadedState<Scenes> {
public:
    explicit SaveEnvironment(engine::Ref<IGameStateMachine> stateMachine) : _stateMachine(stateMachine) {}
    void Enter(Scenes scene) override;

private:
    engine::Ref<IGameStateMachine> _stateMachine;
    Scenes _targetScene = Scenes::None;
};

/// Disposes the scene's context, then loads a scene.
class FinalLevelState : public IPayloadedState<Scenes> {
public:
    explicit FinalLevelState(engine::Ref<IGameStateMachine> stateMachine) : _stateMachine(stateMachine) {}
    void Enter(Scenes scene) override;

private:
    engine::Ref<IGameStateMachine> _stateMachine;
};

/// Starts the game over from its saved progress. The services stay bound.
class FinalGameState : public IState {
public:
    FinalGameState(engine::Ref<IGameStateMachine> stateMachine, DiContainer& container)
        : _stateMachine(stateMachine), _container(container) {}
    void Enter() override;

private:
    engine::Ref<IGameStateMachine> _stateMachine;
    DiContainer& _container;
};
