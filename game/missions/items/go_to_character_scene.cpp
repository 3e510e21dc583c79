/*
 * Turns a click into a change of game state: LoadLevelState is entered with the mini-games hub as
 * its scene.
 */
#include "game/missions/items/go_to_character_scene.h"

#include "game/flow/container/di_container.h"
#include "game/flow/states/load_level_state.h"

ENGINE_COMPONENT(GoToCharacterScene);

void GoToCharacterScene::Click(engine::PointerEvent*) {
    GetService<IGameStateMachine>()->Enter<LoadLevelState>(Scenes::MiniGamesHub);
}
