/*
 * Holds the saved interiors and finds the right one for a scene. `FindFurnishedScene` maps the
 * active scene to the key of its save, and `Find` searches by that key's name. `FindOrAdd` appends
 * a record when the search fails, and `NewGame` reads the starting data from a JSON resource.
 */
#include "game/house/interior/interior_progress.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "game/flow/scenes/scene_save_associative.h"

using namespace engine;

void InteriorItemSavedData::Describe(Fields& fields) {
    fields.Optional("UniqueId", UniqueId);
    fields.Optional("Position", Position);
    fields.Optional("Type", Type);
    fields.Optional("Index", Index);
}

void RoomData::Describe(Fields& fields) {
    fields.Optional("IndexRoom", IndexRoom);
    fields.Optional("FloorIndex", FloorIndex);
    fields.Optional("WallIndex", WallIndex);
}

void CharacterData::Describe(Fields& fields) {
    fields.Optional("UniqueId", UniqueId);
    fields.Optional("Position", Position);
}

void InteriorSceneSaved::Describe(Fields& fields) {
    fields.Optional("SceneName", SceneName);
    fields.Optional("DataItems", DataItems);
    fields.Optional("RoomData", RoomData);
    fields.Optional("CharacterData", CharacterData);
    fields.Optional("CameraPosition", CameraPosition);
}

const CharacterData* InteriorSceneSaved::FindCharacter(int uniqueId) const {
    // The leading `::` names the type, which the member of the same name hides inside this class.
    const auto found = std::ranges::find(CharacterData, uniqueId, &::CharacterData::UniqueId);
    return found == CharacterData.end() ? nullptr : &*found;
}

void InteriorProgress::Describe(Fields& fields) {
    fields.Optional("InteriorSceneSaved", InteriorSceneSaved);
}

InteriorSceneSaved* InteriorProgress::Find(std::string_view sceneName) {
    const auto found = std::ranges::find(InteriorSceneSaved, sceneName, &::InteriorSceneSaved::SceneName);
    return found == InteriorSceneSaved.end() ? nullptr : &*found;
}

InteriorSceneSaved& InteriorProgress::FindOrAdd(std::string_view sceneName) {
    auto* found = Find(sceneName);
    // Adding may reallocate the vector, so pointers from an earlier `Find` must not be used after
    // this.
    return found ? *found : InteriorSceneSaved.emplace_back(std::string(sceneName));
}

InteriorSceneSaved* InteriorProgress::FindFurnishedScene() {
    // A scene name that is not in the enum becomes `Scenes::None`. The save is looked up under the
    // key's name, which may differ from the active scene's; a null result means that there is no
    // key or no record yet.
    const Scenes scene = ParseEnum<Scenes>(SceneManager::ActiveScene()->Name(), true).value_or(Scenes::None);
    const Scenes key = SceneSaveAssociative::GetSavedKeyForCurrentScene(scene);
    return key == Scenes::None ? nullptr : Find(EnumName(key));
}

void WallsData::Describe(Fields& fields) {
    fields.Optional("Rooms", Rooms);
}

InteriorProgress InteriorProgress::NewGame() {
    return FromJson<InteriorProgress>(Resources::LoadText("DefaultSaves/DefaultInteriorSave").value());
}
