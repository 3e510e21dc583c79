/*
 * Reads the remote switch on each call and stores nothing, so the answer can change between calls.
 */
#include "game/flow/boot/initial_scene_provider.h"

#include "game/flow/progress/tutorial_keys.h"
#include "services/remote/remote_config.h"

Scenes InitialSceneProvider::GetInitialScene() const {
    return FBRemoteConfig::IsOn(ConfigKey::AB_Less_menu) ? TutorialKeys::SceneToResumeIn() : Scenes::MainMenu;
}
