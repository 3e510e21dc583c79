/*
 * Loads catalogue items and ready-made outfits from their assets, and answers what an item holds
 * for one piece of a doll. An item must name its group and its id, while its pictures, tints and
 * rules may be left out and then keep their defaults.
 */
#include "game/interaction/dolls/dressing_item.h"

#include <algorithm>

#include "engine/assets/fields.h"

ENGINE_DATA(DressingItemSO);
ENGINE_DATA(DefaultCharacterCloth);
ENGINE_DATA(CharacterPresetConfig);

void ClothContainer::Describe(engine::Fields& fields) {
    fields.Required("_clothPart", _clothPart);
    fields.Optional("_sprite", _sprite);
    fields.Optional("_color", _color);
}

// Compares the squared length of all four channels with a tiny threshold. Opaque black (0, 0, 0,
// 1) gives 1 and counts as a colour; (0, 0, 0, 0) gives 0 and does not.
bool ClothContainer::HasColor() const {
    constexpr float kNothing = 1e-10f;
    const engine::Vec4 channels(_color.r, _color.g, _color.b, _color.a);
    return glm::dot(channels, channels) >= kNothing;
}

void DressingItemSO::Describe(engine::Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Id", Id);
    fields.Optional("Icon", Icon);
    fields.Optional("ColorIcon", ColorIcon);
    fields.Optional("_gender", _gender);
    fields.Optional("_dressType", _dressType);
    fields.Optional("_hasBlick", _hasBlick);
    fields.Optional("_resetClothGroupOnApply", _resetClothGroupOnApply);
    fields.Optional("_apllyEmptySprite", _apllyEmptySprite);
    fields.Optional("_clothContainers", _clothContainers);
    fields.Optional("PaidConfig", PaidConfig);
}

// If two entries name the same piece, the first one wins.
const ClothContainer* DressingItemSO::ForPart(ClothPart part) const {
    const auto found = std::ranges::find(_clothContainers, part, &ClothContainer::ClothPart);
    return found == _clothContainers.end() ? nullptr : &*found;
}

void OutfitAsset::Describe(engine::Fields& fields) {
    fields.Optional("Dress", Dress);
}
