/*
 * Instantiates templates for dolls, cards and the new character button, and passes the progress
 * writers found on them to the content progress service. The public doll methods differ in the
 * template they pick and in whether the doll is scaled or hidden afterwards; CreateDoll does the
 * work they share. Its order matters: the id is set first, then she is registered, and the clothes
 * go on last.
 */
#include "game/interaction/dolls/character_factory.h"

#include "game/flow/data/asset_provider.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/random_character.h"

using namespace engine;

namespace {

/// The size of a doll among furniture.
constexpr float kRoomScale = 0.3f;

}  // namespace

CharacterFactory::CharacterFactory(Ref<IAssetProvider> assets, Ref<IContentProgressService> contentProgress,
                                   Ref<IDressingService> dressing, Ref<ICharacterProvider> characters)
    : _assets(assets), _contentProgress(contentProgress), _dressing(dressing), _characters(characters) {}

Ref<SceneObject> CharacterFactory::CreateCharacterForBeautySalon(int uniqId, Gender, const Outfit& dress, Vec3 position,
                                                                 Quat) {
    return CreateRoomDoll(BeautySalonCharacterPath, uniqId, dress, position);
}

Ref<SceneObject> CharacterFactory::CreateCharacterForDollHouse(int uniqId, Gender, const Outfit& dress, Vec3 position,
                                                               Quat) {
    return CreateRoomDoll(DollHouseCharacterPath, uniqId, dress, position);
}

// Does not go through CreateRoomDoll, because this doll is hidden but keeps the scale of her
// template.
Ref<SceneObject> CharacterFactory::CreateCharacterForSupermarket(int uniqId, Gender, const Outfit& dress, Vec3 position,
                                                                 Quat) {
    const Doll doll = CreateDoll(SupermarketCharacterPath, uniqId, dress, position);
    doll->SetActive(false);
    return doll;
}

// Like the face care, hair salon and preset dolls, she is neither rescaled nor hidden here.
Ref<SceneObject> CharacterFactory::CreateCharacterForDressing(int uniqId, Gender, const Outfit& dress, Vec3 position,
                                                              Quat) {
    return CreateDoll(CharacterDressingPath, uniqId, dress, position);
}

Ref<SceneObject> CharacterFactory::CreateCharacterForFaceFare(int uniqId, Gender, const Outfit& dress, Vec3 position,
                                                              Quat) {
    return CreateDoll(FaceCareCharacterPath, uniqId, dress, position);
}

Ref<SceneObject> CharacterFactory::CreateCharacterForHairSalon(int uniqId, Gender, const Outfit& dress, Vec3 position,
                                                               Quat) {
    return CreateDoll(CharacterHairSalonPath, uniqId, dress, position);
}

Ref<SceneObject> CharacterFactory::CreateCharacterForSelectPreset(int uniqId, Gender, const Outfit& dress,
                                                                  Vec3 position, Quat) {
    return CreateDoll(CharacterDressingPresetPath, uniqId, dress, position);
}

Ref<CharacterCard> CharacterFactory::CreateCharacterCard(int uniqId, Gender, const Outfit& dress,
                                                         Ref<SceneObject> parent) {
    // The CharacterCard is looked up on the template's root object, so it has to sit there and not
    // on a child.
    const auto card = RegisterProgressWriters(_assets->Instantiate(CharacterCardPath, Vec3(0.f), parent))
                          ->GetComponent<CharacterCard>();
    card->SetIndex(uniqId);
    // The card is passed directly, with the whole outfit in one call: it is not in the character
    // provider, so it could not be found by id.
    _dressing->PutOnCard(card, dress);
    card->Owner()->SetLocalScale(Vec3(1.f));
    return card;
}

Ref<SceneSwitcherOnClick> CharacterFactory::CreateNewCharacterButton(Ref<SceneObject> parent) {
    // The switcher is searched for down the hierarchy, so it may sit on a child of the template.
    return RegisterProgressWriters(_assets->Instantiate(NewCharacterButtonPath, Vec3(0.f), parent))
        ->GetComponentInChildren<SceneSwitcherOnClick>();
}

Ref<SceneObject> CharacterFactory::CreateDoll(const char* path, int uniqId, const Outfit& dress, Vec3 position) {
    const Doll doll = RegisterProgressWriters(_assets->Instantiate(path, position));
    const auto character = doll->GetComponent<RandomCharacter>();
    // The id comes before AddCharacter, which raises CharacterCountChanged: a listener that looks
    // her up by id must already find her.
    character->SetIndex(uniqId);
    // The dressing service finds her by id, so she is registered first.
    _characters->AddCharacter(character);
    // Pieces go on one at a time in the order saved; an empty outfit leaves her as the template
    // made her.
    for (const DressData& worn : dress) _dressing->PutOn(worn.Type, worn.Index, uniqId);
    return doll;
}

Ref<SceneObject> CharacterFactory::CreateRoomDoll(const char* path, int uniqId, const Outfit& dress, Vec3 position) {
    const Doll doll = CreateDoll(path, uniqId, dress, position);
    // Replaces the template's own scale: a doll 2 units tall at scale 1 stands 0.6 units tall in a
    // room.
    doll->SetLocalScale(Vec3(kRoomScale));
    // Hiding comes last, so listeners called during registration run before she is scaled and
    // hidden.
    doll->SetActive(false);
    return doll;
}

// Hands back the object it was given, so that callers can wrap it around Instantiate.
Ref<SceneObject> CharacterFactory::RegisterProgressWriters(Ref<SceneObject> object) {
    for (const auto& writer : object->GetComponentsInChildren<ISavedProgress>()) _contentProgress->Add(writer);
    return object;
}
