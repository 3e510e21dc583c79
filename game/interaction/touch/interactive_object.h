#pragma once

#include "engine/scene/scene_object.h"

/// Something touchable with a switch of its own, which the scene-wide lock flips too. Pointer handlers of subclasses
/// do nothing while it is off. Subclasses that override the enable and disable hooks call these first.
class InteractiveObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isInteractive() const { return _isInteractive; }
    virtual void SetInteractive(bool value) { _isInteractive = value; }
    virtual void SetInteractiveTrue() { _isInteractive = true; }
    virtual void SetInteractiveFalse() { _isInteractive = false; }

protected:
    bool _isInteractive = true;

private:
    // The lock reaches every object by itself, so it goes round the overrides that pass a call on.
    void SetInteractiveTruePrivate() { _isInteractive = true; }
    void SetInteractiveFalsePrivate() { _isInteractive = false; }
};

/// The scene-wide input lock. It does not count: the last call wins. Leaving the scene releases it.
class GlobalSceneInteractionController : public engine::Component {
public:
    static inline engine::Event<> OnDisableSceneInteraction;
    static inline engine::Event<> OnEnableSceneInteraction;
    static inline bool isGlobalLockInteractive = false;

    static void DisableSceneInteractionStatic();
    static void EnableSceneInteractionStatic();

    void Describe(engine::Fields& fields) override;
    void OnDisable() override { EnableSceneInteraction(); }
    void DisableSceneInteraction() { DisableSceneInteractionStatic(); }
    void EnableSceneInteraction() { EnableSceneInteractionStatic(); }
};
