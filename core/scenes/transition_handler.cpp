/*
 * Drives a scene change through its common steps and leaves the loading itself to derived classes.
 * NextFrameInit lets PrepareTransition through once, which covers the screen; the fade's callback
 * then leads to ContinueLoad, directly or after an advert. ContinueLoad starts LoadAction, and
 * Complete uncovers the screen and empties SceneLoaderBase::transition_handler. These steps share
 * the _completed flag: once it is set, late fade callbacks and advert reports start nothing more.
 */
#include "core/scenes/transition_handler.h"

#include "core/ads/ads_interop.h"
#include "core/runtime/coroutine_handler.h"
#include "core/runtime/next_frame_call.h"
#include "core/scenes/loading_notices.h"
#include "core/scenes/scene_loader_base.h"
#include "core/scenes/scene_log.h"
#include "core/scenes/service_fade.h"
#include "core/ui/canvas_constructor.h"
#include "engine/base/time.h"

using namespace engine;
using WEQ::ServiceFade;

namespace {

float OrUsualDuration(float seconds) {
    return seconds < 0.f ? SceneLoaderBase::transition_duration() : seconds;
}

// The coroutine frame holds the handler until the routine ends. The routines are member functions
// working through a bare `this`, which alone would not keep the object alive.
Routine KeepAliveDuring([[maybe_unused]] std::shared_ptr<TransitionHandler> handler, Routine routine) {
    co_await routine;
}

}  // namespace

// fade_in_duration copies the resolved fade_out_duration, which works only because
// fade_out_duration is declared first in the class.
TransitionHandler::TransitionHandler(std::string scene, float duration)
    : fade_out_duration(OrUsualDuration(duration)),
      fade_in_duration(fade_out_duration),
      target_scene(std::move(scene)) {}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
    handle_loadables = handle;
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float seconds) {
    fade_in_duration = OrUsualDuration(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float seconds) {
    fade_out_duration = OrUsualDuration(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    scene_log::Log("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    scene_log::Log(fmt::format("Allow scene activation state changed to {}", allow ? "True" : "False"));
    allow_done_transition = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float seconds) {
    animation_duration = seconds;
    return *this;
}

// _completed is set before anything else, so that a fade calling back during the stop does not
// begin the load. Complete is virtual, so a derived class still gets to release its load, and the
// zero duration leaves no fade to wait for.
void TransitionHandler::Stop() {
    const auto running = SceneLoaderBase::transition_handler;
    if (!running) return;
    scene_log::Log("Stop transition action");
    running->_completed = true;
    running->loadAction.Stop();
    running->fade_out_duration = 0.f;
    running->Complete();
}

// Only the waiting state passes: a second call finds loadStatePrepare and a call after Stop finds
// _completed, so the covering fade is not started twice.
void TransitionHandler::NextFrameInit() {
    if (_completed || loadState != LoadState::loadStateWaitOfPrepare) {
        return scene_log::Log("The call init the scene transition, was ignored since init already started.");
    }
    loadState = LoadState::loadStatePrepare;
    PrepareTransition();
}

// FadeType::Animation takes the second branch along with FillAmount. The colour matters only to
// the standard fade.
void TransitionHandler::Fade(float target, float duration, Callback callback) const {
    if (fade_type == FadeType::Standard) {
        ServiceFade::FadeScreen(target, duration, std::move(callback), fade_color);
    } else {
        ServiceFade::FadeScreenFillAmount(target, duration, std::move(callback), visible_loading_ui);
    }
}

// Stopping a transition interrupts its fade, which calls back: by then there is nothing left to go on with.
void TransitionHandler::FadeIn(Callback whenCovered) const {
    // Done while the screen darkens, which is paced by the clock, rather than before the first picture.
    LoadingNotices::PrepareLetters();
    Fade(1.f, fade_in_duration, [self = shared_from_this(), whenCovered] {
        if (!self->_completed) whenCovered();
    });
}

void TransitionHandler::FadeBack() const {
    Fade(0.f, fade_out_duration, nullptr);
}

void TransitionHandler::RaiseScreenObscured() const {
    if (!allow_screen_obscured_event) return;
    scene_log::Log("Call Screen Obscured event");
    SceneLoaderBase::OnScreenObscured.Invoke();
}

OfferReply TransitionHandler::AskOffersAndContinue(const std::string& current_scene) {
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    reply == OfferReply::ShowWithAds ? WaitForAdvertToClose() : ContinueLoad();
    return reply;
}

void TransitionHandler::WaitForAdvertToClose() {
    AdsInterop::OnFullscreenAdVisibilityChanged += {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool advertIsVisible) {
    if (advertIsVisible) return;
    // Unsubscribed before going on, so that a later advert does not lead back here.
    AdsInterop::OnFullscreenAdVisibilityChanged -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
    scene_log::Log("Continue transition after all offers done");
    ContinueLoad();
}

// An advert's report and a direct call can both arrive here; the first sets loadAction and the
// other is dropped. A transition that needs a second load has to clear loadAction in between.
void TransitionHandler::ContinueLoad() {
    if (loadAction || _completed) {
        return scene_log::Log(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
    }
    scene_log::Log("Start coroutine of Load scene resources");
    loadAction = Run(LoadAction());
}

RoutineHandle TransitionHandler::Run(Routine routine) {
    return CoroutineHandler::Start(KeepAliveDuring(shared_from_this(), std::move(routine)));
}

Routine TransitionHandler::WaitOutAnimation(float startTime) const {
    // With an animation_duration of 2 and 0.5 seconds gone since startTime, 1.5 seconds are
    // waited; with 3 seconds gone the rest is -1 and there is no wait.
    const float rest = animation_duration - (Time::UnscaledNow() - startTime);
    if (animation_duration > 0.f && rest > 0.f) co_await RealSeconds(rest);
}

// Does not wait for the fade back: the registration is given up while the screen may still be
// clearing.
void TransitionHandler::Complete() {
    _completed = true;
    CanvasConstructor::CreateEventSystemIfNotExist();
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    FadeBack();
    CompleteTransition();
}

void TransitionHandler::CompleteTransition() {
    scene_log::Log("Complete " + ClassName() + ": " + target_scene);
    // Its own code is still running, so it is only let go of in the next frame.
    NextFrameCall::Add([kept = std::exchange(SceneLoaderBase::transition_handler, nullptr)] {});
}
