#pragma once

// Giving a house doll something to hold: the item's side and the hand's.

#include "engine/ui/pointer_event.h"
#include "game/house/common/action.h"
#include "game/interaction/touch/interection.h"

namespace engine {
class SpriteRenderer;
}
class FallingObject;
class CharacterCloth;

class IInteractionWithCharacter : public IInteraction,
                                  public IAction,
                                  public engine::IPointerDown,
                                  public engine::IPointerUp {
public:
    /// The child has let go of the item.
    engine::Event<> OnHandUp;

    virtual engine::Ref<engine::SceneObject> GetSceneObject() const = 0;
    /// Makes it a loose item again.
    virtual void Return() = 0;
};

/// A loose item that a doll can hold. It sits beside the item's Drag and FallingObject.
class TakeInHand : public engine::Component, public IInteractionWithCharacter {
public:
    /// The child has pressed the item.
    engine::Event<> OnHandDown;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnPointerDown(engine::PointerEvent&) override;
    void OnPointerUp(engine::PointerEvent&) override;
    bool IsInteraction() const override { return _isInteraction; }
    void Interact(bool flag) override;
    void Action() override {}
    engine::Ref<engine::SceneObject> GetSceneObject() const override { return Owner(); }
    void Return() override;

    /// Over a hand, letting go must not drop it.
    void PrepareToSetInHand();
    /// Where it is gripped; empty for its origin.
    engine::Ref<engine::SceneObject> GetPilot() const { return _pilotPoint; }

private:
    bool _isInteraction = true;
    engine::Ref<engine::SceneObject> _pilotPoint;
    engine::Ref<FallingObject> _fallingObject;
};

/// A trigger round a doll's hand. An item let go in it is held in place of her own toy, until it is pressed again.
class CharacterHandHolder : public Interection {
public:
    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Keeps her own toy out of sight if she holds an item.
    void ShowSavedItem();

private:
    void Take();
    void Remove();

    engine::Ref<CharacterCloth> characterCloth;
    engine::Ref<engine::SceneObject> _pointInHand;
    /// In the hand, or hovering over it.
    engine::Ref<TakeInHand> _currentItem;
    engine::Ref<engine::SpriteRenderer> _accessoriesPart;
};
