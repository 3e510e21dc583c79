/*
 * Passes trigger contacts on as area calls that carry the doll. The state machine is looked up on
 * the collider that touched the area, and a collider without one is ignored.
 */
#include "game/interaction/dolls/house/character_area.h"

#include "engine/physics/collider.h"
#include "game/interaction/dolls/house/character_state_machine.h"

ENGINE_COMPONENT(CharacterArea);

void CharacterArea::OnTriggerEnter(engine::Collider& other) {
    if (const auto doll = other.GetComponent<CharacterStateMachine>()) OnAreaEnter(doll);
}

void CharacterArea::OnTriggerStay(engine::Collider& other) {
    if (const auto doll = other.GetComponent<CharacterStateMachine>()) OnAreaStay(doll);
}

void CharacterArea::OnTriggerExit(engine::Collider& other) {
    if (const auto doll = other.GetComponent<CharacterStateMachine>()) OnAreaExit(doll);
}
