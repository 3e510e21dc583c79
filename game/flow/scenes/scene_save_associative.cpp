/*
 * Pairs each floor of the player's house with its editor scene in one fixed table and answers
 * every question by searching it. The play scene's value is the save key for both. What differs
 * between the questions is how they treat a scene outside the table.
 */
#include "game/flow/scenes/scene_save_associative.h"

#include <stdexcept>

#include "engine/base/log.h"

using namespace engine;

namespace {

struct Twins {
    Scenes play;
    Scenes editor;
};

constexpr Twins kFloors[] = {{Scenes::PlayerHouseFirstFloor, Scenes::PlayerHouseFirstFloorCreator},
                             {Scenes::PlayerHouseSecondFloor, Scenes::PlayerHouseSecondFloorCreator},
                             {Scenes::PlayerHouseThirdFloor, Scenes::PlayerHouseThirdFloorCreator}};

// Null for a scene in no row. The pointer leads into the constant table, so it stays valid.
const Twins* FloorOf(Scenes scene) {
    for (const Twins& floor : kFloors) {
        if (scene == floor.play || scene == floor.editor) return &floor;
    }
    return nullptr;
}

std::string NoKeyMessage(std::string_view sceneName) {
    return fmt::format("sAVE KEY FOR SCENE {} not Found", sceneName);
}

}  // namespace

// `PlayerHouseFirstFloor` and `PlayerHouseFirstFloorCreator` both give `PlayerHouseFirstFloor`. A
// scene without a row is logged and is no error here.
Scenes SceneSaveAssociative::GetSavedKeyForCurrentScene(Scenes scene) {
    if (const Twins* floor = FloorOf(scene)) return floor->play;
    Log::Info(NoKeyMessage(EnumName(scene)));
    return Scenes::None;
}

Scenes SceneSaveAssociative::GetSavedKeyForCurrentScene(std::string_view sceneName) {
    // A name that does not parse becomes `None`, which has no row, so it throws just like a scene
    // outside the house.
    if (const Twins* floor = FloorOf(ParseEnum<Scenes>(sceneName).value_or(Scenes::None))) return floor->play;
    throw std::out_of_range(NoKeyMessage(sceneName));
}

bool SceneSaveAssociative::IsEditorScene(Scenes scene) {
    if (const Twins* floor = FloorOf(scene)) return scene == floor->editor;
    throw std::out_of_range(fmt::format(" SCENE IS EDITOR VALIDATOR FOR {} NOT IMPLIMENTED", EnumName(scene)));
}
