/*
 * Furnishes a house floor and brings in its dolls. `LoadEnvironment` takes the floor's saved
 * record, or adds one if there is none, then sets out the pieces and dresses the rooms from it.
 * `LoadHouseDollsState` makes the saved dolls and, depending on a remote setting, either gives
 * each a card or sorts them by the floor on which they were left. Both read the player's progress,
 * which the scene's writers fill again when the floor is left.
 */
#include "game/flow/states/house_states.h"

#include <algorithm>
#include <span>

#include "engine/render/camera.h"
#include "engine/storage/encoding.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/scenes/scene_loader.h"
#include "game/flow/scenes/scene_save_associative.h"
#include "game/flow/ui/ui_factory.h"
#include "game/house/dolls/doll_placement.h"
#include "game/house/interior/interior_item_factory.h"
#include "game/house/interior/room.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "services/remote/remote_config.h"

using namespace engine;
using DataExtensions::AsVexoVector;

LoadEnvironment::LoadEnvironment(DiContainer& container)
    : _progress(container.GetService<IPersistentProgressService>()),
      _itemFactory(container.GetService<IInteriorItemFactory>()),
      _contentProgress(container.GetService<IContentProgressService>()),
      _rooms(container.GetService<IInteriorRoomProvider>()) {}

void LoadEnvironment::GenerateInterior() {
    const Scenes scene = WEQ::SceneLoader::GetCurrentScene();
    InteriorSceneSaved* floor = _progress->Progress().Interior.FindFurnishedScene();
    if (!floor) {
        // `None` means that this scene has no key to save under, so no record can be added and the
        // floor is left unbuilt.
        const Scenes key = SceneSaveAssociative::GetSavedKeyForCurrentScene(scene);
        if (key == Scenes::None) {
            Log::Error("There is no saved interior for " + EnumName(scene));
            return;
        }
        // A save from before this floor was furnished, or a damaged one. The floor starts bare, its rooms and camera
        // as a new game has them, and from now on what the child places or puts up here is saved like on any other
        // floor.
        Log::Warning("There is no saved interior for " + EnumName(scene) + "; it starts empty");
        // From here on `floor` points at the new record in the progress, not at a copy, so what is
        // filled in below is kept.
        floor = &_progress->Progress().Interior.FindOrAdd(EnumName(key));
        InteriorProgress newGame = InteriorProgress::NewGame();
        const auto fresh = std::ranges::find(newGame.InteriorSceneSaved, EnumName(key), &InteriorSceneSaved::SceneName);
        // Only the rooms and the camera are taken from a new game; its furniture is not, so
        // `DataItems` is left as it was.
        if (fresh != newGame.InteriorSceneSaved.end()) {
            floor->RoomData = fresh->RoomData;
            floor->CameraPosition = fresh->CameraPosition;
        } else if (const auto camera = Camera::Main()) {
            // With no new-game record for this floor, the main camera's present place serves, with
            // its height dropped: a camera at (3, 12, -5) is stored as (3, 0, -5).
            const Vec3 at = camera->Owner()->Position();
            floor->CameraPosition = {at.x, 0.f, at.z};
        }
    }

    const bool isEditor = SceneSaveAssociative::IsEditorScene(scene);
    // A damaged or crafted save can hold more than a child can place; the rest stay saved.
    const std::size_t pieces = std::min(floor->DataItems.size(), InteriorSceneSaved::kMostPieces);
    if (pieces < floor->DataItems.size()) {
        Log::Warning(fmt::format("The save of {} holds {} pieces; only the first {} are set out", EnumName(scene),
                                 floor->DataItems.size(), pieces));
    }
    // A piece finds its record by its id when it is saved, so one set out under a new id must take it into its record,
    // or it would be saved as one more piece on every visit.
    for (InteriorItemSavedData& item : std::span(floor->DataItems).first(pieces)) {
        // The loop runs over references so that the id lands in the record itself. Records that
        // already have an id keep it.
        if (item.UniqueId.empty()) item.UniqueId = Guid::New();
    }
    // Every record in this range has an id by now, so the factories are not handed an empty one.
    for (const InteriorItemSavedData& item : std::span(floor->DataItems).first(pieces)) {
        if (isEditor) {
            _itemFactory->CreateEditorInteriorItem(item.UniqueId, item.Type, item.Index, AsVexoVector(item.Position));
        } else {
            _itemFactory->CreatePlayInteriorItem(item.UniqueId, item.Type, item.Index, AsVexoVector(item.Position));
        }
    }
    for (const RoomData& look : floor->RoomData) {
        const Ref<Room> room = _rooms->GetRoomByIndex(look.IndexRoom);
        // A saved look may name a room index for which the provider has no room; that look is
        // passed over and the others still apply.
        if (!room) continue;
        // Registers the room with the service that `LoadLevelState` asks for progress writers when
        // it saves.
        _contentProgress->Add(room);
        _itemFactory->CreateWall(look.WallIndex, room->GetWall());
        _itemFactory->CreateFloor(look.FloorIndex, room->GetFloor());
    }
}

// The panel is made first because both ways of bringing in the dolls may add cards to it, and it
// is initialised only once the cards are in.
void LoadHouseDollsState::Enter() {
    const Ref<CharacterPanel> panel = _uiFactory->CreateCharacterPanelForDollHouse(nullptr);
    if (FBRemoteConfig::IsOn(ConfigKey::AB_Save_pos)) {
        InitializeCharactersAB(*panel);
    } else {
        InitializeCharacters(*panel);
    }
    panel->Initialize();
}

// Every saved doll gets a card and is made, wherever she was last left; the floor's record is not
// consulted.
void LoadHouseDollsState::InitializeCharacters(CharacterPanel& panel) {
    for (const CharacterContainer& saved : SavedDolls()) {
        AddCard(panel, saved);
        CreateDoll(saved);
    }
}

// Sorts the saved dolls three ways. Say there are dolls 1, 2 and 3, this floor's record holds 1
// and another floor of the house holds 2: doll 1 is put in her place, doll 2 is not made at all,
// and doll 3 is made and gets a card.
void LoadHouseDollsState::InitializeCharactersAB(CharacterPanel& panel) {
    const Scenes scene = WEQ::SceneLoader::GetCurrentScene();
    // A copy: a doll that lands saves her place at once.
    const InteriorSceneSaved floor = _progress->Progress().Interior.FindOrAdd(EnumName(scene));
    const std::set<int> elsewhere = DollsOnOtherFloors(scene);

    for (const CharacterContainer& saved : SavedDolls()) {
        if (elsewhere.contains(saved.UniqID())) continue;
        const Ref<SceneObject> doll = CreateDoll(saved);
        if (const CharacterData* place = floor.FindCharacter(saved.UniqID())) {
            // Replaces the starting position that `CreateDoll` gave her.
            doll->SetPosition(AsVexoVector(place->Position));
            doll->SetActive(true);
            if (const auto action = doll->GetComponent<CharacterInitialAction>()) action->PerformInitialPlacement();
        } else {
            AddCard(panel, saved);
        }
    }
}

// Collects the ids of dolls recorded on the other floors of the same house. A scene that belongs
// to no group gives an empty set, so no doll is held back there.
std::set<int> LoadHouseDollsState::DollsOnOtherFloors(Scenes scene) const {
    const auto houses = _staticData->SceneGroups();
    const SceneGroupData* house = houses->GetGroupForScene(scene);
    std::set<int> ids;
    if (!house) return ids;
    for (const InteriorSceneSaved& floor : _progress->Progress().Interior.InteriorSceneSaved) {
        const auto other = ParseEnum<Scenes>(floor.SceneName);
        // Skips names that are no known scene, the current floor itself, and floors of other
        // houses. Groups are compared by address, so two floors share a house only if the lookup
        // returns the same group object for both. The parse is tested first, as `*other` needs a
        // value.
        if (!other || *other == scene || houses->GetGroupForScene(*other) != house) continue;
        for (const CharacterData& doll : floor.CharacterData) ids.insert(doll.UniqueId);
    }
    return ids;
}

Ref<SceneObject> LoadHouseDollsState::CreateDoll(const CharacterContainer& saved) {
    // The position saved for the beauty salon is only where she starts; a doll with a place on
    // this floor is moved there afterwards.
    return _characterFactory->CreateCharacterForDollHouse(saved.UniqID(), saved.gender(), saved.DressData,
                                                          AsVexoVector(saved.PositionOnBeautySalon), kUpright);
}
