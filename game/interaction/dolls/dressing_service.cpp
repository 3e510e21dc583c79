/*
 * Puts catalogue items on dolls and on their cards. Both routes find the clothing group and the
 * item, then go through Wear, which records the item's id and repaints the pieces. Dolls are
 * painted through a SpriteRenderer and cards through an Image, and the overloads of Paint hold the
 * difference. A doll's cloth component is told of the change afterwards; a card has no such step.
 */
#include "game/interaction/dolls/dressing_service.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/flow/container/di_container.h"
#include "game/flow/data/static_data_service.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/random_character.h"

using namespace engine;

namespace {

void Paint(SpriteRenderer& renderer, const DressingItemSO& item, const ClothContainer& cloth) {
    // An item that only tints must not wipe the picture already worn. For other items an empty
    // sprite is applied too, which is how a hat is taken off.
    if (item.ApplyEmptySprite()) renderer.sprite = cloth.Sprite();
    if (cloth.HasColor()) renderer.color = cloth.Color();
}

void Paint(Image& image, const DressingItemSO& item, const ClothContainer& cloth) {
    if (item.ApplyEmptySprite()) image.SetSprite(cloth.Sprite());
    // An entry with neither picture nor colour turns the card's image fully transparent.
    if (!cloth.Sprite() && !cloth.HasColor()) image.SetColor(Color::Clear());
    // Looks at the image's sprite, not the item's, and after the step above. A tint-only item thus
    // colours the picture already there, while an image left without one is not tinted.
    if (cloth.HasColor() && image.GetSprite()) image.SetColor(cloth.Color());
}

template <class View>
void Wear(DressingContainer& group, const DressingItemSO& item) {
    // The id is recorded even if the item has nothing for any of the pieces. Pieces that it does
    // not mention keep their picture and tint.
    group.SetIndex(item.Id);
    for (const BodyPart& part : group.BodyParts) {
        if (const ClothContainer* cloth = item.ForPart(part.ClothPart())) Paint(*part.GetView<View>(), item, *cloth);
    }
}

}  // namespace

DressingService::DressingService(Ref<DiContainer> container)
    : _characterProvider(container->GetService<ICharacterProvider>()),
      _staticDataService(container->GetService<IStaticDataService>()) {}

void DressingService::PutOnDefaultDoll(ClothGroup type, int index) {
    PutOnDoll(_characterProvider->GetCharacterByIndexInList(0), type, index);
}

void DressingService::PutOn(ClothGroup type, int index, int characterUniqId) {
    PutOnDoll(_characterProvider->GetCharacter(characterUniqId), type, index);
}

void DressingService::PutOnDoll(Ref<RandomCharacter> doll, ClothGroup type, int index) {
    // The registry is empty while a scene fades out, and a stage may still be finishing then.
    if (!doll) return;
    DressingContainer* group = doll->CharacterCloth()->Group(type);
    const auto item = _staticDataService->ForClothes(type, index);
    if (!group || !item) return;
    Wear<SpriteRenderer>(*group, *item);
    // Comes last, so that the new id and pictures are in place by then. When the group or the item
    // was not found, she is not told at all.
    doll->CharacterCloth()->Dressed(type);
}

void DressingService::PutOnCard(Ref<CharacterCard> card, const std::vector<DressData>& dress) {
    // Entries are handled one by one, so one that cannot be found does not stop the rest. If two
    // name the same group, the later is painted over the earlier.
    for (const DressData& worn : dress) {
        DressingContainer* group = FindGroup(card->DressingContainers, worn.Type);
        const auto item = _staticDataService->ForClothes(worn.Type, worn.Index);
        if (group && item) Wear<Image>(*group, *item);
    }
}
