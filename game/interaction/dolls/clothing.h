#pragma once

// The words of the wardrobe. The numbers of these enumerations are in saved games.

#include "engine/base/enum.h"

namespace engine {
class Fields;
}

ENGINE_ENUM(Gender, None, Girl, Boy);

/// A kind of clothes. A doll wears exactly one item of each.
ENGINE_ENUM(ClothGroup, None, Dress, Hair, Shoes, Eye, SkinColor, Hat, HairColor, Glasses, Bag, Necklace, Accessories);

/// The piece of a doll that one picture covers.
ENGINE_ENUM(ClothPart, None, Dress, SleeveRight, SleeveLeft, HairFront, HairBack, ShoesRight, ShoesLeft, EyeOpenRight,
            EyeOpenLeft, EyeCloseRight, EyeCloseLeft, Skin, Cheeks, Hat, Glasses, Bag, Necklace, Accessories);

/// A catalogue tag.
ENGINE_ENUM(ClothType, None, Item0 = 137, Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10, Item11,
            Item12, Item13, Item14, Item15, Item16, Item17, Item18, Item19, Item20, Item21, Item22, Item23, Item24,
            Item25, Item26, Item27, Item28, Item29, Item30, Item31, Item32, Item33, Item34, Item35, Item36, Item37,
            Item38);

/// One worn item: its group, and its id within that group of the catalogue.
struct DressData {
    ClothGroup Type = ClothGroup::None;
    int Index = 0;

    DressData() = default;
    DressData(ClothGroup type, int index) : Type(type), Index(index) {}
    void Describe(engine::Fields& fields);
    bool operator==(const DressData&) const = default;
};
