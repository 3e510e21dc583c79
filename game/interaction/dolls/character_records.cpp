/*
 * Names the fields under which dolls' records and outfits are stored, and looks a record up by the
 * doll's id.
 */
#include "game/interaction/dolls/character_records.h"

#include <algorithm>

#include "engine/assets/fields.h"

void DressData::Describe(engine::Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Index", Index);
}

void CharacterContainer::Describe(engine::Fields& fields) {
    fields.Optional("DressData", DressData);
    fields.Optional("PositionOnBeautySalon", PositionOnBeautySalon);
    fields.Optional("_gender", _gender);
    fields.Optional("_uniqID", _uniqID);
}

void CharactersProgress::Describe(engine::Fields& fields) {
    fields.Optional("Containers", Containers);
}

CharacterContainer* CharactersProgress::Find(int uniqID) {
    const auto found = std::ranges::find(Containers, uniqID, &CharacterContainer::UniqID);
    // Points at the stored record itself, so changes made through it, such as a new outfit, land
    // in the progress.
    return found == Containers.end() ? nullptr : &*found;
}
