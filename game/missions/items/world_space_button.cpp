/*
 * Polls the pointer each frame and calls the subclass's OnClick, either on the press or on a
 * release that stayed near it.
 */
#include "game/missions/items/world_space_button.h"

#include "core/runtime/pause_manager.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "game/missions/items/extensions.h"

using namespace engine;

void WorldSpaceButton::Describe(Fields& fields) {
    fields.Optional("differenceMousePos", differenceMousePos);
    fields.Optional("OnMouseDown", OnMouseDown);
    fields.Optional("raycastAll", raycastAll);
}

void WorldSpaceButton::Update() {
    if (PauseManager::IsPaused()) {
        // The finger is on the pause panel or the album, and the game's clock stands still.
        isClicked = false;
    } else if (Input::PointerDown() && Extensions::IsHit(this, raycastAll)) {
        MousePos = Input::PointerPosition();
        // With OnMouseDown the press has already fired, so the release must find nothing pending.
        isClicked = !OnMouseDown;
        if (OnMouseDown) OnClick();
    } else if (Input::PointerUp() && isClicked) {
        isClicked = false;
        // Strictly less: with the default 70, a slide of 69 pixels taps and one of 70 does not.
        const bool stayedPut = glm::distance(Input::PointerPosition(), MousePos) < differenceMousePos;
        if (stayedPut && Extensions::IsHit(this, raycastAll)) OnClick();
    }
}
