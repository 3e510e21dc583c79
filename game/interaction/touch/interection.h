#pragma once

#include "engine/scene/scene_object.h"

/// A switch for touches that takes no part in the scene-wide lock.
class IInteraction {
public:
    virtual ~IInteraction() = default;
    virtual bool IsInteraction() const = 0;
    virtual void Interact(bool value) = 0;

    engine::Event<bool> OnInteractChange;
};

/// The base of house objects, falling objects and the furniture editor's buttons: a switch that tells of each change.
class Interection : public engine::Component, public IInteraction {
public:
    void Describe(engine::Fields& fields) override;
    bool IsInteraction() const override { return _isInteraction; }
    void Interact(bool value) override;

protected:
    /// Without telling anyone.
    void SetIsInteraction(bool value) { _isInteraction = value; }

private:
    bool _isInteraction = true;
};
