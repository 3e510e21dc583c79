/*
 * Reads the clothing groups of a doll or card from their assets and searches them in list order.
 * The searches return pointers into the caller's own vectors, so a change to such a vector can
 * leave them dangling.
 */
#include "game/interaction/dolls/dressing_container.h"

#include <algorithm>

#include "engine/assets/fields.h"

void BodyPart::Describe(engine::Fields& fields) {
    fields.Required("_clothPart", _clothPart);
    fields.Required("_view", _view);
}

void DressingContainer::Describe(engine::Fields& fields) {
    fields.Required("DressData", DressData);
    fields.Optional("BodyParts", BodyParts);
}

const BodyPart* DressingContainer::FindPart(ClothPart part) const {
    const auto found = std::ranges::find(BodyParts, part, &BodyPart::ClothPart);
    return found == BodyParts.end() ? nullptr : &*found;
}

DressingContainer* FindGroup(std::vector<DressingContainer>& containers, ClothGroup group) {
    for (DressingContainer& container : containers) {
        if (container.DressData.Type == group) return &container;
    }
    return nullptr;
}

// Gives copies, one entry for each container, so later changes of clothes do not reach the list.
std::vector<DressData> OutfitOf(const std::vector<DressingContainer>& containers) {
    std::vector<DressData> outfit;
    for (const DressingContainer& container : containers) outfit.push_back(container.DressData);
    return outfit;
}
