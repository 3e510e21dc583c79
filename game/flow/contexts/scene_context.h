#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/container/di_container.h"
#include "game/flow/states/state.h"

/// Hands some of its scene's objects to the game-wide providers.
class Registrar : public engine::Component {
public:
    virtual void Register(DiContainer&) {}
};

/// A scene's entry point. The level-loading state calls `Init` once the scene's components are injected, before they
/// read the progress, and `Dispose` when the child leaves.
class SceneContextBase : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) = 0;
    /// May be called more than once, and without an `Init` before it.
    virtual void Dispose() {}

protected:
    /// Runs `_registrars` in order; when the content lists none, every registrar of the scene in scene order.
    void Registrar(DiContainer& container);

private:
    std::vector<engine::Ref<::Registrar>> _registrars;
};
