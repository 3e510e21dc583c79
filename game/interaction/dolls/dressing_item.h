#pragma once

// The clothes catalogue and the ready-made outfits.

#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "game/house/locks/paid_config.h"
#include "game/interaction/dolls/clothing.h"

/// What an item does to one piece of a doll. A colour of all zeros leaves the piece's tint alone.
class ClothContainer {
public:
    void Describe(engine::Fields& fields);

    ::ClothPart ClothPart() const { return _clothPart; }
    const engine::SpritePtr& Sprite() const { return _sprite; }
    engine::Color Color() const { return _color; }
    bool HasColor() const;
    void SetClothPart(::ClothPart part) { _clothPart = part; }
    void SetSprite(engine::SpritePtr sprite) { _sprite = std::move(sprite); }
    void SetColor(engine::Color color) { _color = color; }

private:
    ::ClothPart _clothPart = ::ClothPart::None;
    engine::SpritePtr _sprite;
    engine::Color _color;
};

/// One thing to wear: a dress, a hairstyle, a skin tone, or the absence of a hat.
class DressingItemSO : public engine::DataAsset {
public:
    ClothGroup Type = ClothGroup::None;
    int Id = 0;
    engine::SpritePtr Icon;
    engine::Color ColorIcon;
    ::PaidConfig PaidConfig;

    void Describe(engine::Fields& fields) override;

    ::Gender Gender() const { return _gender; }
    ClothType DressType() const { return _dressType; }
    bool HasHighlights() const { return _hasBlick; }
    ClothGroup ResetClothGroupOnApply() const { return _resetClothGroupOnApply; }
    /// False for an item that only tints what is already worn.
    bool ApplyEmptySprite() const { return _apllyEmptySprite; }
    const std::vector<ClothContainer>& ClothContainers() const { return _clothContainers; }
    /// Null when the item leaves that piece alone.
    const ClothContainer* ForPart(ClothPart part) const;

    void SetGender(::Gender gender) { _gender = gender; }
    void SetDressType(ClothType type) { _dressType = type; }
    void SetResetClothGroupOnApply(ClothGroup group) { _resetClothGroupOnApply = group; }
    void SetApplyEmptySprite(bool apply) { _apllyEmptySprite = apply; }

private:
    ::Gender _gender = ::Gender::None;
    ClothType _dressType = ClothType::None;
    bool _hasBlick = false;
    ClothGroup _resetClothGroupOnApply = ClothGroup::None;
    bool _apllyEmptySprite = true;
    std::vector<ClothContainer> _clothContainers;
};

/// A whole outfit kept as content.
class OutfitAsset : public engine::DataAsset {
public:
    std::vector<DressData> Dress;

    void Describe(engine::Fields& fields) override;
};

/// What a newly made doll wears.
class DefaultCharacterCloth : public OutfitAsset {};

/// One of the looks offered for a new doll.
class CharacterPresetConfig : public OutfitAsset {};
