/*
 * Copies the doll's outfit from her dressing groups into the saved progress, and can hide the
 * accessory she holds.
 */
#include "game/interaction/dolls/character_cloth.h"

#include "engine/assets/fields.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/progress/progress.h"
#include "game/interaction/dolls/random_character.h"

ENGINE_COMPONENT(CharacterCloth);

void CharacterCloth::Describe(engine::Fields& fields) {
    fields.Required("_character", _character);
    fields.Optional("_eyesHighlights", _eyesHighlights);
    fields.Optional("_dressingContainers", _dressingContainers);
    fields.Inject(this, &CharacterCloth::Construct);
}

void CharacterCloth::Construct(engine::Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void CharacterCloth::UpdateProgress(Progress& progress) {
    CharacterContainer* record = progress.Characters.Find(_character->UniqID());
    // Records are matched by id; a doll without one gets a new record, with the gender set to
    // Girl.
    if (!record) record = &progress.Characters.Containers.emplace_back(Gender::Girl, _character->UniqID());
    record->DressData = OutfitOf(_dressingContainers);
}

void CharacterCloth::HideItemInHand() {
    const DressingContainer* toy = Group(ClothGroup::Accessories);
    // Hides the first part alone; a missing or empty group leaves her as she is.
    if (toy && !toy->BodyParts.empty()) toy->BodyParts.front().View()->SetActive(false);
}
