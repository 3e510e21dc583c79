/*
 * Turns trigger contacts and pointer input into the events that drive the ride: for each catch one
 * OnClickDown, then OnClick while held, then one OnClickUp.
 */
#include "game/missions/attractions/rides/trampline_parts.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "game/interaction/family/character.h"
#include "game/missions/items/extensions.h"

using namespace engine;

ENGINE_COMPONENT(TramplineJumpAreaController);
ENGINE_COMPONENT(TramplineCharacter);

void TramplineJumpAreaController::OnTriggerExit(Collider&) {
    // An exit counts only after an entry. If two colliders came in, the first to leave raises the
    // event and the second is ignored.
    if (std::exchange(TriggeredArea, false)) OnAreaTriggered();
}

bool TramplineJumpAreaController::CharacterIsOnTrampline() const {
    const auto inside = Physics::OverlapBoxAll(Owner()->Position(), GetComponent<BoxCollider>()->Size());
    return std::ranges::any_of(
        inside, [](const Ref<Collider>& collider) { return static_cast<bool>(collider->GetComponent<Character>()); });
}

void TramplineCharacter::Update() {
    if (Input::PointerDown() && Extensions::IsHit(this) && tramplineJumpAreaController->CharacterIsOnTrampline()) {
        isClicked = true;
        OnClickDown();
    } else if (isClicked && Input::PointerHeld()) {
        // No hit test here: once caught, she stays held even if the finger slides off her.
        OnClick();
    } else if (std::exchange(isClicked, false)) {
        OnClickUp();
    }
}
