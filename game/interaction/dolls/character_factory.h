/*
 * Lets scene code ask for a doll, a card or the new character button through one interface, while
 * the implementation picks the template and calls the services. A doll is instantiated, has her
 * progress writers registered, gets her id, joins the ICharacterProvider and is dressed, in that
 * order; a room doll is then scaled and hidden. Cards and the button share the progress
 * registration but never join the ICharacterProvider.
 */
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"
#include "game/interaction/dolls/clothing.h"

// Forward declarations are enough here, as these types appear only as arguments of Ref; the code
// that uses their members is in the source file.
class CharacterCard;
class IAssetProvider;
class ICharacterProvider;
class IContentProgressService;
class IDressingService;
class SceneSwitcherOnClick;

/// Makes the doll that suits a scene from a saved outfit, and registers her. The template settles her gender and
/// rotation. Dolls for the salon, the houses and the supermarket come back inactive, for the scene to show.
class ICharacterFactory : public IService {
public:
    using Doll = engine::Ref<engine::SceneObject>;
    using Outfit = std::vector<DressData>;

    // The id has to be free among the registered dolls: CharacterProvider::GetCharacter returns
    // the first match, so a second doll with the same id would stay out of its reach.
    virtual Doll CreateCharacterForBeautySalon(int uniqId, Gender gender, const Outfit& dress, engine::Vec3 position,
                                               engine::Quat rotation) = 0;
    // Takes a parent in place of a position, and the card starts at that parent with a local scale
    // of 1. It does not add to CharacterCount.
    virtual engine::Ref<CharacterCard> CreateCharacterCard(int uniqId, Gender gender, const Outfit& dress,
                                                           engine::Ref<engine::SceneObject> parent) = 0;
    virtual Doll CreateCharacterForDressing(int uniqId, Gender gender, const Outfit& dress, engine::Vec3 position,
                                            engine::Quat rotation) = 0;
    virtual Doll CreateCharacterForFaceFare(int uniqId, Gender gender, const Outfit& dress, engine::Vec3 position,
                                            engine::Quat rotation) = 0;
    virtual Doll CreateCharacterForHairSalon(int uniqId, Gender gender, const Outfit& dress, engine::Vec3 position,
                                             engine::Quat rotation) = 0;
    // Comes back hidden like the room dolls, but at the template's own scale.
    virtual Doll CreateCharacterForSupermarket(int uniqId, Gender gender, const Outfit& dress, engine::Vec3 position,
                                               engine::Quat rotation) = 0;
    virtual Doll CreateCharacterForDollHouse(int uniqId, Gender gender, const Outfit& dress, engine::Vec3 position,
                                             engine::Quat rotation) = 0;
    virtual Doll CreateCharacterForSelectPreset(int uniqId, Gender gender, const Outfit& dress, engine::Vec3 position,
                                                engine::Quat rotation) = 0;
    // Needs no id or outfit, as no doll is made. The result is the switcher component found in the
    // new object, not the object itself.
    virtual engine::Ref<SceneSwitcherOnClick> CreateNewCharacterButton(engine::Ref<engine::SceneObject> parent) = 0;
};

// Keeps no list of what it makes: dolls are handed to the ICharacterProvider and progress writers
// to the IContentProgressService.
class CharacterFactory : public ICharacterFactory {
public:
    // The paths go to IAssetProvider::Instantiate unchanged, so a template that is moved or
    // renamed has to be changed here too. Each doll template needs a RandomCharacter on its root
    // object, since CreateDoll sets the id on it straight away.
    static constexpr const char* BeautySalonCharacterPath = "Characters/Doll_BeautySalon";
    static constexpr const char* DollHouseCharacterPath = "Characters/DollHouseCharacter";
    static constexpr const char* SupermarketCharacterPath = "Characters/Doll_Supermarket";
    static constexpr const char* FaceCareCharacterPath = "Characters/DollFaceCare";
    static constexpr const char* CharacterCardPath = "Characters/CharacterCard";
    static constexpr const char* CharacterDressingPath = "Characters/DressingDoll";
    static constexpr const char* CharacterDressingPresetPath = "Characters/DressingDollPreset";
    static constexpr const char* CharacterHairSalonPath = "Characters/DollHairSalon";
    static constexpr const char* NewCharacterButtonPath = "UI/Characters/AddCharacter";

    CharacterFactory(engine::Ref<IAssetProvider> assets, engine::Ref<IContentProgressService> contentProgress,
                     engine::Ref<IDressingService> dressing, engine::Ref<ICharacterProvider> characters);

    // The unnamed parameters are there to match the interface; a different Gender or Quat changes
    // nothing in the result.
    Doll CreateCharacterForBeautySalon(int uniqId, Gender, const Outfit& dress, engine::Vec3 position,
                                       engine::Quat) override;
    engine::Ref<CharacterCard> CreateCharacterCard(int uniqId, Gender, const Outfit& dress,
                                                   engine::Ref<engine::SceneObject> parent) override;
    Doll CreateCharacterForDressing(int uniqId, Gender, const Outfit& dress, engine::Vec3 position,
                                    engine::Quat) override;
    Doll CreateCharacterForFaceFare(int uniqId, Gender, const Outfit& dress, engine::Vec3 position,
                                    engine::Quat) override;
    Doll CreateCharacterForHairSalon(int uniqId, Gender, const Outfit& dress, engine::Vec3 position,
                                     engine::Quat) override;
    Doll CreateCharacterForSupermarket(int uniqId, Gender, const Outfit& dress, engine::Vec3 position,
                                       engine::Quat) override;
    Doll CreateCharacterForDollHouse(int uniqId, Gender, const Outfit& dress, engine::Vec3 position,
                                     engine::Quat) override;
    Doll CreateCharacterForSelectPreset(int uniqId, Gender, const Outfit& dress, engine::Vec3 position,
                                        engine::Quat) override;
    engine::Ref<SceneSwitcherOnClick> CreateNewCharacterButton(engine::Ref<engine::SceneObject> parent) override;

private:
    // Returns her registered and dressed, and leaves her scale and visibility for the caller to
    // settle.
    Doll CreateDoll(const char* path, int uniqId, const Outfit& dress, engine::Vec3 position);
    Doll CreateRoomDoll(const char* path, int uniqId, const Outfit& dress, engine::Vec3 position);
    // Covers writers on child objects as well. Without this step a doll's CharacterCloth would not
    // be handed to the progress service by the factory.
    engine::Ref<engine::SceneObject> RegisterProgressWriters(engine::Ref<engine::SceneObject> object);

    engine::Ref<IAssetProvider> _assets;
    engine::Ref<IContentProgressService> _contentProgress;
    engine::Ref<IDressingService> _dressing;
    // Has to be the provider that _dressing searches, or the clothes would not find the doll that
    // was just added.
    engine::Ref<ICharacterProvider> _characters;
};
