/*
 * Makes a new copy of one of two wired characters: Lupsi gets her own, and every other value gets
 * _tiblo. Placing the copy is left to the caller.
 */
#include "game/missions/attractions/attraction_character_spawner.h"

#include "engine/assets/fields.h"
#include "game/interaction/family/character.h"

using namespace engine;

ENGINE_COMPONENT(AttractionCharacterSpawner);

void AttractionCharacterSpawner::Describe(Fields& fields) {
    fields.Required("_tiblo", _tiblo);
    fields.Required("_lupsi", _lupsi);
}

Ref<Character> AttractionCharacterSpawner::SpawnCharacter(Enums::Characters who) const {
    return Instantiate(who == Enums::Characters::Lupsi ? _lupsi : _tiblo);
}
