/*
 * On a click, switches scene by name, after clearing the analytics game mode if the button asks
 * for that.
 */
#include "game/flow/scenes/go_to_scene_button.h"

#include "core/analytics/analytics_front.h"
#include "core/scenes/scene_loader_base.h"
#include "engine/assets/fields.h"

ENGINE_COMPONENT(GoToSceneButton);

void GoToSceneButton::Describe(engine::Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("safeTarget", safeTarget);
    fields.Optional("resetGameMode", resetGameMode);
}

void GoToSceneButton::Click(engine::PointerEvent*) {
    if (resetGameMode) WEQ::AnalyticsManager::game_mode = 0;
    // Both choices end up as a name. With neither field set, the name asked for is that of
    // `Scenes::None`.
    SceneLoaderBase::SwitchToScene(safeTarget.empty() ? engine::EnumName(target) : safeTarget);
}
