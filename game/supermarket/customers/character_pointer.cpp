/*
 * Compares the active customer with the two camera borders in each update and shows the arrow on
 * the side where she has gone out.
 */
#include "game/supermarket/customers/character_pointer.h"

#include "engine/assets/fields.h"
#include "game/interaction/drag/drag_item.h"

ENGINE_COMPONENT(CharacterPointer);

void CharacterPointer::Describe(engine::Fields& fields) {
    fields.Required("_leftPointer", _leftPointer);
    fields.Required("_rightPointer", _rightPointer);
    fields.Required("_leftCameraBorder", _leftCameraBorder);
    fields.Required("_rightCameraBorder", _rightCameraBorder);
}

void CharacterPointer::Awake() {
    PointerBase::Awake();
    Instance = this;
}

void CharacterPointer::Update() {
    if (!_characterWithTrolley) return;
    // A customer who is still behind her card is nowhere to point at.
    const bool isAbout = _characterWithTrolley->IsActiveSelf() && _characherDragInfo->isInteractive();
    const float x = _characterWithTrolley->Position().x;
    // With borders at -8 and 8, x = -10 shows the left arrow, 10 the right one and 0 neither.
    Show(isAbout && x < _leftCameraBorder->Position().x, isAbout && x > _rightCameraBorder->Position().x);
}

void CharacterPointer::OnSetCharacter() {
    // Update leaves the arrows alone when there is no customer, so they have to be hidden here.
    if (!_characterWithTrolley) Show(false, false);
}

void CharacterPointer::Show(bool left, bool right) {
    _leftPointer->SetActive(left);
    _rightPointer->SetActive(right);
}
