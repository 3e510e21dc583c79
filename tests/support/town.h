#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/storage/prefs.h"

namespace test {

/// Every scene that a child can be in.
inline std::vector<std::string> PlayableScenes() {
    auto scenes = engine::Content::SceneNames();
    std::erase_if(scenes, [](const std::string& scene) { return scene == "InitScene" || scene == "Bootstrap"; });
    return scenes;
}

/// Call before starting the game.
inline void SkipTutorial() {
    engine::Prefs::SetInt("Tutorial", 15);
    engine::Prefs::SetInt("TutorialComplete", 1);
}

}  // namespace test
