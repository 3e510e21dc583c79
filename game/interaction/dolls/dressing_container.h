#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/interaction/dolls/clothing.h"

/// One picture of a doll or of her card, and which piece of her it shows.
class BodyPart {
public:
    void Describe(engine::Fields& fields);

    ::ClothPart ClothPart() const { return _clothPart; }
    engine::Ref<engine::SceneObject> View() const { return _view; }
    /// A SpriteRenderer on a doll, an SVGImageCustom on a card.
    template <class T>
    engine::Ref<T> GetView() const {
        return _view->GetComponent<T>();
    }

private:
    ::ClothPart _clothPart = ::ClothPart::None;
    engine::Ref<engine::SceneObject> _view;
};

/// One group of clothes on a doll or a card: what is worn, and the pictures that show it.
struct DressingContainer {
    ::DressData DressData;
    std::vector<BodyPart> BodyParts;

    void Describe(engine::Fields& fields);
    void SetIndex(int clothIndex) { DressData.Index = clothIndex; }
    /// Null when the group has no such piece.
    const BodyPart* FindPart(ClothPart part) const;
};

/// The first container of that group, or null.
DressingContainer* FindGroup(std::vector<DressingContainer>& containers, ClothGroup group);
/// What the containers wear, in their order.
std::vector<DressData> OutfitOf(const std::vector<DressingContainer>& containers);
