#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/safe_event.h"
#include "core/scenes/loadable.h"
#include "core/scenes/transition_handler.h"
#include "core/startup/settings_types.h"

/// Every scene change goes through here, one at a time. A switch returns the transition that is running afterwards,
/// which is the earlier one, or none, when the request was refused. A negative duration means the settings' own.
class SceneLoaderBase {
public:
    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";

    /// The screen is covered; nothing has been asked or loaded yet.
    static inline SafeEvent<> OnScreenObscured;
    static inline engine::Event<float> OnLoadProgressChange;

    /// A scene always loads alone, whatever the mode says.
    static engine::Ref<TransitionHandler> SwitchToScene(
        const std::string& target_scene, float fade_duration = -1.f,
        engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    static engine::Ref<TransitionHandler> SwitchToScene(
        const std::string& target_scene, TransitionMethod transition_type, float fade_duration = -1.f,
        engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    static engine::Ref<TransitionHandler> SwitchViaEmpty(const std::string& target_scene);
    /// A fade out and back with no scene change; `show_ads`, which may be empty, runs while the screen is covered.
    static engine::Ref<TransitionHandler> SimulateTransition(engine::Callback on_screen_obscured,
                                                             engine::Callback show_ads, float override_duration = -1.f);
    /// The same, but the offers are asked and may show their scene on top.
    static engine::Ref<TransitionHandler> SimulateTransition(const std::string& name,
                                                             engine::Callback on_screen_obscured,
                                                             float override_duration = -1.f);
    static engine::Ref<TransitionHandler> ApplyTransition(std::shared_ptr<TransitionHandler> handler);
    static void SwithToFirstScene() { SwitchToScene(first_scene()); }
    static void StaticAwake();

    /// False again as soon as the screen begins to uncover.
    static bool IsLoadingLevel() { return transition_handler != nullptr; }
    static engine::Ref<TransitionHandler> GetTransitionHandler() { return transition_handler.get(); }
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static std::string GetTargetSceneName();
    static void SetTargetScene(const std::string& scene);
    /// The target that an offer set aside; empty when there is none.
    static const std::string& GetSuspendedSceneName() { return suspended_scene; }
    static const std::string& GetPreviousSceneName() { return previous_scene; }
    static bool IsSceneActive(const std::string& scene_name);
    static bool IsSceneLoaded(const std::string& /*scene_name*/) { return false; }
    static const std::string& first_scene();
    static float transition_duration();

    static void InitializeSceneOffers();
    static void AddOffer(const std::shared_ptr<ISceneOffer>& offer);
    static void RemoveOffer(const ISceneOffer* offer);
    /// Lowest priority first; empty until the list has been needed.
    static std::vector<std::shared_ptr<ISceneOffer>> OffersList();
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FindIn<T>(Offers());
    }
    template <class T>
    static void RemoveOffers() {
        const auto offers = OffersList();
        for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
            if (dynamic_cast<T*>(offer->get())) RemoveOffer(offer->get());
        }
    }
    /// The priority of the advert offer that would show now, or 0.
    static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene = "");
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    /// An offer's own scene never counts as the previous one.
    static bool TrySetPreviousSceneName(const std::string& scene);

    static void AddLoadable(const std::shared_ptr<ILoadable>& loadable);
    static void RemoveLoadable(const ILoadable* loadable);
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FindIn<T>(loaddable_list);
    }
    static bool IsResourcesAreWaiting();
    /// Runs the waiting loadables in turn. An empty routine when there are none.
    static engine::Routine LoadResourcesAction();

private:
    friend class TransitionHandler;
    class LoadResources;

    template <class T, class List>
    static std::shared_ptr<T> FindIn(const List& list) {
        for (const auto& entry : list) {
            if (auto found = std::dynamic_pointer_cast<T>(entry)) return found;
        }
        return nullptr;
    }
    static std::vector<std::shared_ptr<ISceneOffer>>& Offers();
    static bool KeepIfValid(ISceneOffer& offer);
    static bool ShouldTry(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene);
    static FadeType ChooseFadeType();

    static inline std::vector<std::shared_ptr<ILoadable>> loaddable_list;
    static inline std::optional<std::vector<std::shared_ptr<ISceneOffer>>> offers_list;
    /// Of the advert offer that was chosen along with the running transition's fade.
    static inline int priority = 0;
    static inline std::string suspended_scene;
    static inline std::string previous_scene = none_scene;
    static inline std::shared_ptr<TransitionHandler> transition_handler;
};
