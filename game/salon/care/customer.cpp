/*
 * Finds the doll being cared for and gives the care stages short ways to her poses and hair. The
 * doll is looked up once, on construction, and the other methods use her unchecked, so one of the
 * two sources must have supplied her.
 */
#include "game/salon/care/customer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"

using namespace engine;

// While the scene fades out the provider has forgotten her already, yet a stage may still come due.
Customer::Customer(Ref<ICharacterProvider> provider)
    : _doll(provider->CharacterCount() > 0 ? provider->GetCharacterByIndexInList(0) : FindFirst<RandomCharacter>()) {}

Ref<CharacterAnimatorController> Customer::Poses() const {
    return _doll->CharacterAnimatorController();
}

// The list is built anew on each call, with one entry for each body part, so its indices match
// those of BodyParts.
std::vector<Ref<SpriteRenderer>> Customer::Hair() const {
    std::vector<Ref<SpriteRenderer>> hair;
    for (const BodyPart& part : _doll->CharacterCloth()->Group(ClothGroup::Hair)->BodyParts)
        hair.push_back(part.GetView<SpriteRenderer>());
    return hair;
}

Ref<SpriteRenderer> Customer::Hair(ClothPart part) const {
    const BodyPart* found = _doll->CharacterCloth()->Group(ClothGroup::Hair)->FindPart(part);
    // A caller must be ready for null when her Hair group lacks the part.
    return found ? found->GetView<SpriteRenderer>() : nullptr;
}

void Customer::WhitenHair() const {
    // Every part of the group needs a SpriteRenderer view for this.
    for (const auto& hair : Hair()) hair->color = Color::White();
}
