#pragma once

#include <optional>

#include "core/scenes/scene_loader_base.h"
#include "game/flow/scenes/scenes.h"

namespace platform {
enum class AdPosition;
}

namespace WEQ {

/// The core's scene loader in terms of `Scenes`. Switching through here saves nothing and injects nothing: a playable
/// scene is entered through `LoadLevelState`.
class SceneLoader : public SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = engine::Action<Scenes /*from*/, Scenes /*to*/>;
    using Transition = engine::Ref<TransitionHandler>;

    /// At every change of the active scene.
    static inline engine::Event<Scenes, Scenes> OnSceneLoaded;

    /// `None` in a scene that has no value, such as the title.
    static Scenes GetCurrentScene();

    using SceneLoaderBase::SwitchToScene;
    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1.f,
                                    engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    static Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration = -1.f,
                                    engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    /// Fades out and back, with an advert in between if one is ready.
    static Transition SimulateTransition(engine::Callback on_screen_obscured, bool show_ads = true,
                                         float override_duration = -1.f);
    /// Without a position the banner goes back to the usual one; without `visible` it stays shown or hidden.
    static void OverrideBannerSettings(std::optional<bool> visible = std::nullopt,
                                       std::optional<platform::AdPosition> pos = std::nullopt);
};

}  // namespace WEQ
