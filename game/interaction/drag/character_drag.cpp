/*
 * Adds panel and mini-game handling to the plain drag. Each pointer handler lets `DragItem` sort,
 * move and raise its events first, then keeps the event and raises the doll's own. The trigger
 * callbacks remember the area she touches, and the release uses that to put her in place.
 */
#include "game/interaction/drag/character_drag.h"

#include "engine/physics/collider.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/drag/minigame_area.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::CharacterDrag);

namespace Zelvaro {

void CharacterDrag::OnPointerDown(PointerEvent& event) {
    if (!_isInteractive) return;
    _pointerEventData = event.Share();
    DragItem::OnPointerDown(event);
    OnClickDown();
}

void CharacterDrag::OnDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    DragItem::OnDrag(event);
    _pointerEventData = event.Share();
}

void CharacterDrag::OnPointerUp(PointerEvent& event) {
    // Runs before the interactive check, so a doll switched off while held still reports her
    // release and stops counting as dragged.
    DragItem::OnPointerUp(event);
    _pointerEventData = event.Share();
    if (!_isInteractive) return;
    // `_areaPos` outlives the contact, so `_isOnArea` decides whether she snaps to it.
    if (_isOnArea && _areaPos) Owner()->SetPosition(_areaPos->Position());
    if (IsOverViewport(event)) AnnounceViewport();
    OnClickUpCharacterDrag();
}

void CharacterDrag::OnEndDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    DragItem::OnEndDrag(event);
    _pointerEventData = event.Share();
    if (IsOverViewport(event)) {
        // Only the end of a drag puts her into the panel; a press and release without a drag
        // merely announces her.
        EnterInPanel(GetComponent<RandomCharacter>());
        AnnounceViewport();
    }
    OnClickUpCharacterDrag();
}

void CharacterDrag::OnTriggerEnter(Collider& other) {
    const auto area = other.GetComponent<MinigameArea>();
    if (!area) return;
    _area = area;
    _areaPos = area->BottomPosition();
    _isOnArea = true;
}

void CharacterDrag::OnTriggerExit(Collider& other) {
    if (other.GetComponent<MinigameArea>()) _isOnArea = false;
}

void CharacterDrag::AnnounceViewport() {
    OnEnterViewportStatic(GetComponent<RandomCharacter>());
    OnEnterViewport(this);
}

}  // namespace Zelvaro
