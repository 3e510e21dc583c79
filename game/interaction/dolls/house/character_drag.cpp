/*
 * Ties the carrying of a house doll to her state machine. Picking her up puts her in the drag
 * state; letting go either hands her to the card panel or ends the drag and, if allowed, sends her
 * to idle.
 */
#include "game/interaction/dolls/house/character_drag.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/interaction/dolls/house/character_state_machine.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/drag/drag_item.h"

using namespace engine;

ENGINE_COMPONENT(Game::Character::StateMachine::CharacterDrag);

namespace Game::Character::StateMachine {

namespace {

constexpr float kFollowCameraSpeed = 20.f;

bool IsPointerOverCardPanel() {
    const Vec2 point = Camera::Main()->PointerInWorld();
    // Looks through all the colliders under the pointer, so the panel is found even when the doll
    // herself or something else is there too.
    return std::ranges::any_of(Physics::OverlapPointAll(point), [](const Ref<Collider>& collider) {
        return static_cast<bool>(collider->GetComponent<ViewportCharacterPanel>());
    });
}

}  // namespace

void CharacterDrag::Describe(Fields& fields) {
    Drag::Describe(fields);
    fields.Required("_characterStateMachine", _characterStateMachine);
}

void CharacterDrag::StartMove() {
    // Goes first because changing state runs the Exit of the one she leaves. For a seat or a bed
    // that stops a glide still under way before the move starts.
    _characterStateMachine->Enter<DragCharacterState>();
    Drag::StartMove();
}

void CharacterDrag::StopMove(PointerEvent* pointer) {
    OnClickUpCharacterDrag();
    if (IsPointerOverCardPanel()) {
        EnterInPanel(GetComponent<RandomCharacter>());
        // Over the panel neither the base class's stop nor the idle state follows; what happens to
        // her next is up to the listeners of EnterInPanel.
        return;
    }
    Drag::StopMove(pointer);
    // Read after the base class's stop, so a change made to the flag during that call still
    // counts.
    if (_isInteraction) _characterStateMachine->Enter<IdleCharacterState>();
}

void CharacterDrag::Interact(bool flag) {
    _isInteraction = flag;
    OnInteractChange(flag);
}

void CharacterDrag::MoveWithCamera(Vec3 target) {
    const Vec3 position = Owner()->Position();
    if (position.x == target.x) return;
    // At 20 units a second, a frame of 0.02 s moves her at most 0.4: from x = 1 towards 3 she
    // reaches 1.4. Height is kept and depth becomes 0.
    Owner()->SetPosition({MoveTowards(position.x, target.x, kFollowCameraSpeed * Time::Delta()), position.y, 0.f});
}

}  // namespace Game::Character::StateMachine
