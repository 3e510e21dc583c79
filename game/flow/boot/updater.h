#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/container/service.h"

/// A service with work to do in every frame.
class ITickable : public virtual engine::Object {
public:
    virtual void Tick() = 0;
};

class IUpdater : public IService {
public:
    virtual const std::vector<engine::Ref<ITickable>>& Tickables() const = 0;
    /// Neither may be called from inside a tick.
    virtual void AddTickable(engine::Ref<ITickable> tickable) = 0;
    virtual void RemoveTickable(engine::Ref<ITickable> tickable) = 0;
};

/// Gives plain services a place in the frame, in every scene.
class Updater : public engine::Component, public IUpdater {
public:
    void Awake() override;
    void Update() override;

    const std::vector<engine::Ref<ITickable>>& Tickables() const override { return _tickables; }
    void AddTickable(engine::Ref<ITickable> tickable) override;
    void RemoveTickable(engine::Ref<ITickable> tickable) override;

private:
    std::vector<engine::Ref<ITickable>> _tickables;
};
