#pragma once

#include <vector>

#include "game/flow/progress/vector3_data.h"
#include "game/interaction/dolls/clothing.h"

/// What is saved of one doll.
class CharacterContainer {
public:
    std::vector<::DressData> DressData;
    /// Where she stands in the salon; the origin means that she waits there as a card.
    Vector3Data PositionOnBeautySalon;

    CharacterContainer() = default;
    CharacterContainer(Gender gender, int uniqID) : _gender(gender), _uniqID(uniqID) {}
    void Describe(engine::Fields& fields);

    Gender gender() const { return _gender; }
    int UniqID() const { return _uniqID; }
    void SetIndex(int uniqID) { _uniqID = uniqID; }

private:
    Gender _gender = Gender::None;
    int _uniqID = 0;
};

/// All of the child's dolls, oldest first.
struct CharactersProgress {
    std::vector<CharacterContainer> Containers;

    CharactersProgress() = default;
    explicit CharactersProgress(std::vector<CharacterContainer> containers) : Containers(std::move(containers)) {}
    void Describe(engine::Fields& fields);

    /// Null when no doll has the id. Good only until the list changes.
    CharacterContainer* Find(int uniqID);
};
