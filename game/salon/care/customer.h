#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class SpriteRenderer;
}
class CharacterAnimatorController;
class ICharacterProvider;
class RandomCharacter;
enum class ClothPart;

/// The doll who is being cared for: the only one in her scene.
class Customer {
public:
    explicit Customer(engine::Ref<ICharacterProvider> provider);

    RandomCharacter* operator->() const { return &*_doll; }
    engine::Ref<CharacterAnimatorController> Poses() const;
    /// In the order of her Hair group.
    std::vector<engine::Ref<engine::SpriteRenderer>> Hair() const;
    engine::Ref<engine::SpriteRenderer> Hair(ClothPart part) const;
    /// Takes the colour out, for washing and for dyeing.
    void WhitenHair() const;

private:
    engine::Ref<RandomCharacter> _doll;
};
