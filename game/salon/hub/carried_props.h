#pragma once

// Things in the salon that are carried about: to tap, to hold, to wear and to drink.

#include "game/interaction/dolls/clothing.h"
#include "game/salon/hub/beauty_salon_dragitem.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class DollyBeautySalon;
class IDressingService;

/// A prop that also answers a tap.
class ClickActionItem : public BeautySalonDragitem {
public:
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    virtual void ClickAction();
};

class Laptop : public ClickActionItem {
public:
    void Describe(engine::Fields& fields) override;

private:
    void ClickAction() override;

    engine::Ref<engine::Animator> _animtor;
    bool _isOpen = true;
};

class Phone : public ClickActionItem {
public:
    void Describe(engine::Fields& fields) override;

private:
    void ClickAction() override;

    engine::Ref<engine::Animator> _animtor;
};

/// A prop that is given to a doll by letting go of it over her.
class PropForDoll : public BeautySalonDragitem {
public:
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    /// Whether it keeps track, just now, of the dolls that it comes over and leaves.
    virtual bool IsLookingForDoll() const { return true; }
    /// Makes the doll drop the prop that she holds, or else put away her toy.
    void CheckHand();
    /// False when she holds none.
    bool DropHeldProp();

    /// The doll under it.
    engine::Ref<DollyBeautySalon> _dollyBeautySalon;
};

/// Something that a doll can hold.
class SceneItem : public PropForDoll {
public:
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnTriggerExit(engine::Collider& other) override;

    void FallFromHand();

protected:
    bool IsLookingForDoll() const override { return _isDragging; }
};

/// Marks the board that prints stick to.
class PhotoDesk : public engine::Component {};

/// A print, which hops out of the photo camera.
class Photo : public SceneItem {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::SpriteRenderer> PhotoSR() const { return _photoSR; }

private:
    engine::Ref<engine::SpriteRenderer> _photoSR;
    bool _isOnDesk = false;
};

/// An item of the wardrobe's catalogue.
struct ClothData {
    void Describe(engine::Fields& fields);

    ClothGroup _type = ClothGroup::None;
    int _index = 0;
};

/// Something to wear, which becomes part of the doll's outfit.
class DressItem : public PropForDoll {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerUp(engine::PointerEvent& event) override;

private:
    void Construct(engine::Ref<IDressingService> dressingService) { _dressingService = dressingService; }
    void PutOn();

    std::vector<ClothData> _typeList;
    engine::Ref<IDressingService> _dressingService;
};

/// Water from the cooler.
class Glass : public PropForDoll {
public:
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsLookingForDoll() const override { return _isInteractive; }
};
