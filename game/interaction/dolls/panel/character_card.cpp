/*
 * Reads a card's doll id and its clothing containers, both optional.
 */
#include "game/interaction/dolls/panel/character_card.h"

#include "engine/assets/fields.h"

ENGINE_COMPONENT(CharacterCard);

void CharacterCard::Describe(engine::Fields& fields) {
    fields.Optional("UniqId", UniqId);
    fields.Optional("DressingContainers", DressingContainers);
}
