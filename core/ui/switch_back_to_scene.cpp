/*
 * Listens for Escape while it is enabled and then asks the scene loader for its scene; content can
 * set off the same step through the described Action.
 */
#include "core/ui/switch_back_to_scene.h"

#include "core/scenes/scene_loader_base.h"
#include "core/ui/key_listener.h"
#include "engine/assets/fields.h"
#include "game/flow/scenes/scenes.h"

ENGINE_COMPONENT(WEQ::SceneManagement::SwitchBackToScene);

namespace WEQ::SceneManagement {

void SwitchBackToScene::Describe(engine::Fields& fields) {
    fields.Optional("sceneName", sceneName);
    fields.Optional("target_scene", target_scene);
    fields.Method("Action", this, &SwitchBackToScene::Action);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(engine::Key::Escape, {this, &SwitchBackToScene::ProcessKey});
}
void SwitchBackToScene::OnDisable() {
    KeyListener::OnKeyPressed -= {this, &SwitchBackToScene::ProcessKey};
}

void SwitchBackToScene::ProcessKey(engine::Key key) {
    if (key == engine::Key::Escape) Action();
}

void SwitchBackToScene::Action() {
    // With no sceneName, the enumerator's own name is the scene name, so the two must be spelled
    // alike.
    SceneLoaderBase::SwitchToScene(sceneName.empty() ? engine::EnumName(target_scene) : sceneName);
}

}  // namespace WEQ::SceneManagement
