#pragma once

#include "engine/scene/component.h"
#include "game/missions/store/family_characters.h"

class Character;

/// Brings one of the two sisters into the park.
class AttractionCharacterSpawner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// The heroine comes for anyone but her twin.
    engine::Ref<Character> SpawnCharacter(Enums::Characters who) const;

private:
    engine::Ref<Character> _tiblo, _lupsi;
};
