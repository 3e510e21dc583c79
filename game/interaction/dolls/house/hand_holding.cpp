/*
 * Passes a loose item between the room and a doll's hand through the item's press and release
 * events. Entering the trigger makes an item current and has its release call Take; once it is
 * held, its next press calls Remove instead. Falling is off from the moment of entry until Return
 * switches it back on.
 */
#include "game/interaction/dolls/house/hand_holding.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/features/drag/falling_object.h"
#include "game/interaction/dolls/character_cloth.h"

using namespace engine;

ENGINE_COMPONENT(TakeInHand);
ENGINE_COMPONENT(CharacterHandHolder);

namespace {

/// The point in the hand is at half the room's scale, so an item's own offsets count double there.
constexpr float kGripScale = 2.f;

}  // namespace

void TakeInHand::Describe(Fields& fields) {
    fields.Optional("_pilotPoint", _pilotPoint);
}

void TakeInHand::OnEnable() {
    _fallingObject = GetComponent<FallingObject>();
}

void TakeInHand::OnPointerDown(PointerEvent&) {
    if (_isInteraction) OnHandDown();
}

void TakeInHand::OnPointerUp(PointerEvent&) {
    if (_isInteraction) OnHandUp();
}

// The flag gates both pointer handlers, so while it is false neither a press nor a release reaches
// the hand.
void TakeInHand::Interact(bool flag) {
    _isInteraction = flag;
    OnInteractChange(flag);
}

void TakeInHand::PrepareToSetInHand() {
    _fallingObject->SetEnabled(false);
}

void TakeInHand::Return() {
    Owner()->SetEulerAngles(Vec3(0.f));
    _fallingObject->SetEnabled(true);
    _fallingObject->Interact(true);
}

void CharacterHandHolder::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("characterCloth", characterCloth);
    fields.Required("_pointInHand", _pointInHand);
}

// One item at a time: while one hovers or is held, others that enter are ignored.
void CharacterHandHolder::OnTriggerEnter(Collider& other) {
    if (_currentItem) return;
    _currentItem = other.GetComponent<TakeInHand>();
    if (!_currentItem) return;
    _currentItem->OnHandUp += {this, &CharacterHandHolder::Take};
    _currentItem->PrepareToSetInHand();
}

// Another item leaving the trigger must not make her drop the current one.
void CharacterHandHolder::OnTriggerExit(Collider& other) {
    if (!IsInteraction() || !_currentItem || other.GetComponent<TakeInHand>() != _currentItem) return;
    // What she holds goes into the card panel with her, and has not left her hand.
    const bool putAwayTogether = !Owner()->IsActiveInHierarchy() && _currentItem->Owner()->Parent() == _pointInHand;
    if (!putAwayTogether) Remove();
}

void CharacterHandHolder::ShowSavedItem() {
    // Take is what fills _accessoriesPart, so an item that merely hovers hides nothing.
    if (_currentItem && _accessoriesPart) _accessoriesPart->Owner()->SetActive(false);
}

void CharacterHandHolder::Take() {
    const DressingContainer* toys = characterCloth->Group(ClothGroup::Accessories);
    // A doll may have no toy of her own; _accessoriesPart then stays empty and Remove has nothing
    // to show again.
    if (const BodyPart* toy = toys ? toys->FindPart(ClothPart::Accessories) : nullptr) {
        _accessoriesPart = toy->GetView<SpriteRenderer>();
        toy->View()->SetActive(false);
    }
    characterCloth->HideItemInHand();

    // Swaps the listeners: from now on a press frees the item, and letting go no longer takes it.
    _currentItem->OnHandUp -= {this, &CharacterHandHolder::Take};
    _currentItem->OnHandDown += {this, &CharacterHandHolder::Remove};
    _currentItem->Interact(true);

    const Ref<SceneObject> pilot = _currentItem->GetPilot();
    const Vec3 grip = pilot ? pilot->LocalPosition() : Vec3(0.f);
    _currentItem->Owner()->SetParent(_pointInHand);
    // Shifts the item so that its grip lies on the hand point: a grip at (0.1, -0.2) gives (-0.2,
    // 0.4). The parent is set first because this position is relative to it.
    _currentItem->Owner()->SetLocalPosition({-kGripScale * Vec2(grip), grip.z});
}

void CharacterHandHolder::Remove() {
    // Emptied before anything else, so a repeated call ends at the check below.
    const Ref<TakeInHand> item = std::exchange(_currentItem, nullptr);
    if (!item) return;
    if (const auto toy = std::exchange(_accessoriesPart, nullptr)) toy->Owner()->SetActive(true);
    // Both listeners are taken off, since the item may have been held or still hovering.
    item->OnHandDown -= {this, &CharacterHandHolder::Remove};
    item->OnHandUp -= {this, &CharacterHandHolder::Take};
    item->Return();
}
