/*
 * Starts scene transitions and answers questions about the current and target scenes. The switch
 * and simulate calls build different handlers but all end in ApplyTransition, which refuses the
 * request or stores the handler in the shared transition_handler slot and queues its
 * NextFrameInit. While that slot is filled, further requests are refused and the target scene can
 * still be redirected.
 */
#include "core/scenes/scene_loader_base.h"

#include "core/runtime/coroutine_handler.h"
#include "core/runtime/next_frame_call.h"
#include "core/scenes/scene_log.h"
#include "core/scenes/transitions.h"
#include "core/startup/awake_static.h"
#include "core/startup/settings.h"
#include "engine/base/text.h"

CORE_STARTUP(SceneLoaderBase::StaticAwake);

using namespace engine;

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    // The switch is handed to a routine that first waits for the end of the frame. Started in any
    // scene but zero_scene, the game stays where it is.
    if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(EndOfFrame(), &SwithToFirstScene, false);
}

Ref<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                                      LoadSceneMode) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

Ref<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                                      float fade_duration, LoadSceneMode scene_load_mode) {
    // Default is resolved first, so a None that comes from the settings also counts: Default with
    // a fade_duration of 0.5 then passes 0.
    if (transition_type == TransitionMethod::Default) transition_type = WEQSettings::settings().transition_method;
    return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0.f : fade_duration,
                         scene_load_mode);
}

Ref<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

Ref<TransitionHandler> SceneLoaderBase::SimulateTransition(Callback on_screen_obscured, Callback show_ads,
                                                           float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionHandler>(on_screen_obscured, show_ads, override_duration));
}

Ref<TransitionHandler> SceneLoaderBase::SimulateTransition(const std::string& name, Callback on_screen_obscured,
                                                           float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, on_screen_obscured, override_duration));
}

Ref<TransitionHandler> SceneLoaderBase::ApplyTransition(std::shared_ptr<TransitionHandler> handler) {
    if (transition_handler) {
        scene_log::Error("There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler->target_scene.empty() || handler->target_scene == none_scene) {
        scene_log::Error("Switch to Null scene is impossible!");
    } else if (handler->loadAction) {
        // A handler that already has its loadAction has been used; another switch needs a new
        // object.
        scene_log::Error("The current transition is considered completed and cannot be reused.");
    } else {
        handler->loadState = TransitionHandler::LoadState::loadStateWaitOfPrepare;
        // The queue is given just handler.get(); the assignment below keeps the handler owned
        // after this call.
        NextFrameCall::Add({handler.get(), &TransitionHandler::NextFrameInit});
        // Stored before the fade is chosen, so an offer asked by ChooseFadeType sees the new
        // target in GetTargetSceneName, and a transition it tries to start is refused.
        transition_handler = handler;
        handler->fade_type = ChooseFadeType();
        scene_log::Log("Apply " + handler->ClassName() + ": " + handler->target_scene);
    }
    return GetTransitionHandler();
}

// Advert offers have negative priorities, and an advert is announced by the wipe.
FadeType SceneLoaderBase::ChooseFadeType() {
    if (WEQSettings::settings().use_standart_fade) return FadeType::Standard;
    // Reset first, so that an offer that throws leaves 0 and the standard fade. An advert of
    // priority -10 gives FillAmount, and ShouldTry later compares offers with that same -10.
    priority = 0;
    scene_log::Guard("offer", [] { priority = GetOfferToShow(GetCurrentSceneName()); });
    return priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

std::string SceneLoaderBase::GetCurrentSceneName() {
    return SceneManager::ActiveScene()->Name();
}

std::string SceneLoaderBase::GetTargetSceneName() {
    return transition_handler ? transition_handler->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    if (!transition_handler)
        return scene_log::Error("You can set the target scene only when switching the scene transition.");
    transition_handler->target_scene = scene;
}

bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
    // Case is ignored. none_scene also matches whenever the active scene has build index 0,
    // whatever that scene is called.
    return EqualsIgnoreCase(GetCurrentSceneName(), scene_name) ||
           (EqualsIgnoreCase(scene_name, none_scene) && SceneManager::ActiveScene()->BuildIndex() == 0);
}

const std::string& SceneLoaderBase::first_scene() {
    return WEQSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
    return WEQSettings::settings().transition_duration;
}
