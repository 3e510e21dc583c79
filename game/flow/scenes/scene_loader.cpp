/*
 * Translates between `Scenes` values and the scene names that the core's loader works with. A
 * request to switch turns its value into a name and goes on to the base class. In the other
 * direction, a change of the active scene arrives as two names and is announced again as two
 * values. The advert manager supplies the interstitial and the banner.
 */
#include "game/flow/scenes/scene_loader.h"

#include "engine/scene/scene.h"
#include "services/ads/ads_manager.h"

using namespace engine;

namespace WEQ {
namespace {

// A name without a value becomes `None`, so listeners to `OnSceneLoaded` can get `None` on either
// side.
Scenes SceneNamed(const std::string& name) {
    return ParseEnum<Scenes>(name, true).value_or(Scenes::None);
}

void AnnounceSceneChange(const std::string& from, const std::string& to) {
    SceneLoader::OnSceneLoaded(SceneNamed(from), SceneNamed(to));
}

ENGINE_REGISTER(SceneManager::activeSceneChanged += &AnnounceSceneChange);

}  // namespace

Scenes SceneLoader::GetCurrentScene() {
    return SceneNamed(GetCurrentSceneName());
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                   LoadSceneMode scene_load_mode) {
    // The name is a string, so this reaches the base's overload, which the `using` in the class
    // keeps visible beside the ones declared there.
    return SwitchToScene(EnumName(target_scene), fade_duration, scene_load_mode);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                   float fade_duration, LoadSceneMode scene_load_mode) {
    return SwitchToScene(EnumName(target_scene), transition_type, fade_duration, scene_load_mode);
}

SceneLoader::Transition SceneLoader::SimulateTransition(Callback on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    Callback advert;
    // Readiness is checked when the transition is requested, not once the screen is dark.
    // Otherwise `advert` stays empty.
    if (show_ads && AdsManager::IsInterstitialReady()) advert = [] { AdsManager::ShowInterstitial(); };
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), advert, override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, std::optional<platform::AdPosition> pos) {
    AdsManager::SetBannerPosition(pos.value_or(platform::AdPosition::Undefined));
    // An empty optional equals neither `true` nor `false`, so without `visible` neither line acts.
    if (visible == true) AdsManager::ShowSmallBanner();
    if (visible == false) AdsManager::HideSmallBanner();
}

}  // namespace WEQ
