/*
 * Carries out the scene changes: each covers the screen with FadeIn, works on in the fade's
 * callback and in LoadAction, and finishes through Complete. The usual change and the one by way
 * of an empty scene share LoadTarget, which keeps the load operation so that activation can be
 * held back or released. The simulated ones leave the present scene in place, wait for adverts,
 * loadables or an offer, and then tell their caller. An offer with its own scene splits the
 * transition in two halves, and CompleteOffer starts the second.
 */
#include "core/scenes/transitions.h"

#include "core/ads/ads_interop.h"
#include "core/analytics/analytics_front.h"
#include "core/scenes/loading_notices.h"
#include "core/scenes/scene_loader_base.h"
#include "core/scenes/scene_log.h"
#include "core/scenes/service_fade.h"
#include "core/ui/canvas_constructor.h"
#include "engine/base/time.h"

using namespace engine;
using WEQ::ServiceFade;

namespace {

constexpr float kProgressAtStart = 0.01f;

}  // namespace

// Before the load has begun there is no operation to tell; the base class keeps the flag, and
// LoadTarget applies it once the operation exists.
TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
    if (operation) operation->allowSceneActivation = allow;
    return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionHandlerMain::PrepareTransition() {
    scene_log::Log("Prepare default transition " + EnumName(fade_type));
    FadeIn({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
    RaiseScreenObscured();
    AskOffersAndContinue(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::OnLoadProgressChange(kProgressAtStart);
    // Progress 0.5 is reported as 0.5 * 1 + 0.05 = 0.55, and from 0.95 on the report is capped at
    // 1.
    co_await LoadTarget(0.05f, 1.f);
}

Routine TransitionHandlerMain::LoadTarget(float progressOffset, float progressScale) {
    // Taken before the loadables, so the time they need counts towards animation_duration.
    const float startTime = Time::UnscaledNow();
    if (handle_loadables) {
        Routine loadables = SceneLoaderBase::LoadResourcesAction();
        if (!loadables) co_await NextFrame();
        co_await loadables;
    }

    scene_log::Log("Load target scene: " + target_scene);
    operation = SceneManager::LoadScene(target_scene);
    if (!operation && target_scene != SceneLoaderBase::first_scene()) {
        // target_scene changes along with the load, because the wait for the active scene further
        // down asks by this name and would otherwise look for a scene that was not loaded.
        target_scene = SceneLoaderBase::first_scene();
        operation = SceneManager::LoadScene(target_scene);
    }
    if (!operation) {
        scene_log::Error("First scene " + target_scene + " are not found.");
        LoadingNotices::ShowNoConnection();
        // Leaves without Complete, so the screen is not uncovered from here.
        co_return;
    }
    operation->allowSceneActivation = allow_done_transition;
    // The new scene starts before this routine next runs, and sounds are refused until the load is known to be over.
    operation->completed += [] { SceneLoaderBase::OnLoadProgressChange(1.f); };

    co_await WaitOutAnimation(startTime);
    while (!operation->isDone) {
        SceneLoaderBase::OnLoadProgressChange(std::min(operation->progress * progressScale + progressOffset, 1.f));
        co_await NextFrame();
    }
    SceneLoaderBase::OnLoadProgressChange(1.f);
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene)) co_await NextFrame();
    Complete();
}

// A stopped transition lets go of a load that it held back: every later load would queue behind it.
void TransitionHandlerMain::Complete() {
    if (operation) operation->allowSceneActivation = true;
    TransitionHandler::Complete();
}

void TransitionViaEmpty::PrepareTransition() {
    scene_log::Log("Prepare transition via empty");
    FadeIn({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
    RaiseScreenObscured();
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::OnLoadProgressChange(kProgressAtStart);
    // Remembered now, because the unload and the offers need the old scene's name after the empty
    // scene has been created.
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    Run(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
    scene_log::Log("Load empty scene");
    SceneManager::CreateScene(SceneLoaderBase::none_scene);
    const auto unload = SceneManager::UnloadScene(SceneManager::FindScene(current_scene));
    while (unload && !unload->isDone) {
        // Unloading takes the first half of the range: progress 0.8 is reported as 0.4. LoadAction
        // carries on from 0.6.
        SceneLoaderBase::OnLoadProgressChange(unload->progress * 0.5f);
        co_await NextFrame();
    }
    // While the advert is awaited the overlay is made transparent; LoadAction sets it back to
    // opaque before it loads.
    if (AskOffersAndContinue(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0.f);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1.f);
    co_await LoadTarget(0.6f, 0.5f);
}

SimulationTransitionHandler::SimulationTransitionHandler(Callback screen_changed, Callback show_ads, float duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, duration),
      show_ads(std::move(show_ads)),
      screen_changed(std::move(screen_changed)) {
    // Only a default: VisibleLoading can turn it on again, and WaitUntilReady then shows the
    // loading UI if there are loadables to wait for.
    visible_loading_ui = false;
    fade_color = Color::Black();
}

void SimulationTransitionHandler::PrepareTransition() {
    scene_log::Log("Prepare simulation transition without change scene");
    FadeIn({this, &SimulationTransitionHandler::ScreenGotObscured});
}

void SimulationTransitionHandler::ScreenGotObscured() {
    RaiseScreenObscured();
    if (!show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
    // Subscribed before show_ads, so that an advert which opens and closes within that call is
    // still noticed. ContinueLoad has then already run, and the call at the end is ignored.
    WaitForAdvertToClose();
    show_ads();
    // An advert that was refused reports nothing, and the screen would stay black.
    if (!AdsInterop::isFullscreenAdVisible()) ContinueLoad();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitUntilReady(Time::UnscaledNow());
    CompleteAndTell();
}

// startTime comes from the caller, so that work done earlier, such as unloading an offer's scene,
// counts towards animation_duration.
Routine SimulationTransitionHandler::WaitUntilReady(float startTime) {
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visible_loading_ui) ServiceFade::ShowLoadingUI();
        co_await SceneLoaderBase::LoadResourcesAction();
    }
    co_await WaitOutAnimation(startTime);
    while (!allow_done_transition) co_await NextFrame();
}

// Complete comes first, so the callback runs when this transition is no longer registered.
void SimulationTransitionHandler::CompleteAndTell() {
    Complete();
    scene_log::Log("Simulation call Screen Changed event");
    scene_log::Guard("On Screen Changed", screen_changed);
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, Callback screen_changed,
                                                                     float duration)
    : SimulationTransitionHandler(std::move(screen_changed), nullptr, duration), transition_name(std::move(name)) {
    // The two names start out equal; LoadAction takes a difference between them as the sign that
    // an offer's scene has to be unloaded.
    target_scene = transition_name;
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
    RaiseScreenObscured();
    switch (SceneLoaderBase::CheckAllOffers(transition_name, SceneLoaderBase::transition_simulation)) {
        case OfferReply::Skipped:
            return ContinueLoad();
        case OfferReply::ShowWithAds:
            return WaitForAdvertToClose();
        case OfferReply::ShownNoAds:
            if (visible_loading_ui) ServiceFade::ShowLoadingUI();
            scene_log::Log("Load Offer scene: " + target_scene);
            const auto load = SceneManager::LoadScene(target_scene, LoadSceneMode::Additive);
            // If the offer's scene cannot be loaded, LoadAction ends the transition without
            // waiting for CompleteOffer.
            loadAction = Run(load ? LoadOfferScene(load) : LoadAction());
    }
}

// The transition stays registered for as long as the offer's scene is up.
Routine SimulationTransitionOffersHandler::LoadOfferScene(std::shared_ptr<SceneOperation> load) {
    co_await WaitOutAnimation(Time::UnscaledNow());
    while (!load->isDone) co_await NextFrame();
    SceneManager::SetActiveScene(SceneManager::FindScene(target_scene));
    ServiceFade::HideLoadingUI();
    // Cleared so that ContinueLoad accepts the call that follows CompleteOffer; with the handle
    // still set it would be ignored as a repeat.
    loadAction = nullptr;
    FadeBack();
    CanvasConstructor::CreateEventSystemIfNotExist();
}

// The screen is covered again first, so that LoadAction unloads the offer's scene out of sight.
void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    scene_log::Log("Complete offer");
    FadeIn({this, &SimulationTransitionOffersHandler::ContinueLoad});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const float startTime = Time::UnscaledNow();
    if (target_scene != transition_name) {
        const auto unload = SceneManager::UnloadScene(SceneManager::FindScene(target_scene));
        while (unload && !unload->isDone) co_await NextFrame();
        target_scene = transition_name;
    }
    co_await WaitUntilReady(startTime);
    WEQ::AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    CompleteAndTell();
}
