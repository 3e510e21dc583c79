#pragma once

#include "game/flow/contexts/scene_context.h"
#include "game/flow/scenes/initializable.h"

class RemoteBoolValueSO;

/// The supermarket's entry point. It binds the services that last for one visit.
class SuperMarketSceneContext : public SceneContextBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(DiContainer& container, engine::Ref<IGameStateMachine>) override;
    void Dispose() override;

private:
    void BindSceneServices();

    std::shared_ptr<RemoteBoolValueSO> _useMultiBasketsRemoteValue;
    /// A trolley for each doll, instead of one to share.
    bool _useMultiBaskets = true;
    engine::Ref<engine::SceneObject> _trolleyPrefab;
    engine::Ref<DiContainer> _container;
};

/// Brings in the card panel, and a card and a customer for every saved doll.
class SuperMarketBootstrapper : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void Construct(engine::Ref<DiContainer> container) { _container = container; }

    engine::Ref<DiContainer> _container;
};
