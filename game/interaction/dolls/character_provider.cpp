/*
 * Keeps the scene's dolls in the order they were registered and finds them by id, by place in the
 * list or by place among those shown. Changes to the list or to a doll's visibility made here are
 * announced through CharacterCountChanged.
 */
#include "game/interaction/dolls/character_provider.h"

#include <algorithm>

#include "game/interaction/dolls/random_character.h"

using namespace engine;

namespace {

Ref<RandomCharacter> At(const ICharacterProvider::Dolls& dolls, int index) {
    // Out of range is an ordinary answer: with three dolls, -1 and 3 give null and log nothing.
    if (index < 0 || index >= std::ssize(dolls)) return nullptr;
    if (!dolls[index]) Log::Error(fmt::format("Character with index {} not found", index));
    return dolls[index];
}

}  // namespace

Ref<RandomCharacter> CharacterProvider::GetCharacterByIndexInList(int index) const {
    return At(_characters, index);
}

void CharacterProvider::AddCharacter(Ref<RandomCharacter> character) {
    if (std::ranges::find(_characters, character) == _characters.end()) _characters.push_back(character);
    // Raised even when she was already listed.
    CharacterCountChanged();
}

void CharacterProvider::RemoveCharacter(int uniqID) {
    if (const auto doll = GetCharacter(uniqID)) std::erase(_characters, doll);
    CharacterCountChanged();
}

Ref<RandomCharacter> CharacterProvider::GetCharacter(int uniqID) const {
    for (const auto& doll : _characters) {
        if (doll && doll->UniqID() == uniqID) return doll;
    }
    return nullptr;
}

int CharacterProvider::CountActiveCharacters(bool active) const {
    // Passing false counts the hidden dolls; empty references count in neither case.
    return static_cast<int>(std::ranges::count_if(
        _characters, [active](const auto& doll) { return doll && doll->Owner()->IsActiveInHierarchy() == active; }));
}

ICharacterProvider::Dolls CharacterProvider::GetActiveCharacters() const {
    Dolls active;
    for (const auto& doll : _characters) {
        if (doll && doll->Owner()->IsActiveInHierarchy()) active.push_back(doll);
    }
    return active;
}

void CharacterProvider::DisableCharacter(int uniqID) {
    if (const auto doll = GetCharacter(uniqID)) doll->Owner()->SetActive(false);
    // The list keeps its length, but the number of active dolls may have changed.
    CharacterCountChanged();
}

Ref<RandomCharacter> CharacterProvider::GetActiveCharacter(int index) const {
    // The index counts shown dolls only: if the first of three is hidden, 0 gives the second.
    return At(GetActiveCharacters(), index);
}
