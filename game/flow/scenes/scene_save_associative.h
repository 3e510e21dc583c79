#pragma once

#include <string_view>

#include "game/flow/scenes/scenes.h"

/// Each floor of the player's house shares one saved interior with its editor twin. This says whose.
class SceneSaveAssociative {
public:
    /// `None` for a scene that saves no interior.
    static Scenes GetSavedKeyForCurrentScene(Scenes scene);
    /// These two throw for a scene outside the player's house.
    static Scenes GetSavedKeyForCurrentScene(std::string_view sceneName);
    static bool IsEditorScene(Scenes scene);
};
