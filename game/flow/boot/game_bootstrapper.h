#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "game/flow/scenes/scene_loader_service.h"
#include "game/flow/states/state.h"

class Updater;

namespace Game {

/// The running game: its scene loader and its state machine.
class Game {
public:
    Game(engine::Ref<ICoroutineRunner> coroutineRunner, engine::Ref<Updater> updater);

    IGameStateMachine& StateMachine() const { return *_stateMachine; }

private:
    Infrastructure::Services::SceneLoader _sceneLoader;
    std::unique_ptr<IGameStateMachine> _stateMachine;
};

}  // namespace Game

/// Starts the game when it wakes, and keeps it alive from scene to scene.
class GameBootstrapper : public engine::Component, public ICoroutineRunner {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }

private:
    engine::Ref<Updater> _updater;
    std::unique_ptr<Game::Game> _game;
};

/// Boots the game from the scene it is in, unless the game is already running.
class GameRunner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> _bootstrapper;
};

/// Lets only the first finger count, so that a palm on the glass does no harm.
class MultiTouchDisabler : public engine::Component {
public:
    void Awake() override;
};
