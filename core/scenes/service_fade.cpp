/*
 * Covers and uncovers the screen with one overlay, either by fading a canvas group's alpha or by
 * wiping the first child's image. The static calls go to the agent, or without one send the events
 * and run the callback at once. A new fade or wipe first finishes a running job of either kind,
 * callback included. A timed job empties its slot, then calls Arrive, then runs its callback, so
 * the callback may begin another fade.
 */
#include "core/scenes/service_fade.h"

#include "core/runtime/coroutine_handler.h"
#include "core/runtime/debug.h"
#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

ENGINE_COMPONENT(WEQ::ServiceFade);

using namespace engine;

namespace WEQ {
namespace {

// Targets above this announce darkness, and those below kClearBelow switch the overlay off. A
// target of 0.5 does neither.
constexpr float kCoveredAbove = 0.9f;
constexpr float kClearBelow = 0.01f;
/// A wipe never jumps further in one frame, however long the frame took.
constexpr float kLongestFillStep = 0.02f;

// The list is a copy, so a receiver may add another while being told. The guard lets the rest hear
// the news when one throws.
void Tell(std::vector<Ref<IFadeCallbackReceiver>> receivers, void (IFadeCallbackReceiver::*news)()) {
    for (const auto& receiver : receivers) {
        if (receiver) CatchedException::Guard("ServiceFade", [&] { ((*receiver).*news)(); });
    }
}

}  // namespace

void ServiceFade::Awake() {
    AgentObject::Awake();
    if (!IsAgent()) return;
    children = Owner()->Children();
    fade_group = GetComponent<CanvasGroup>();
    background = GetComponent<Graphic>();
    if (!children.empty()) imageFillAmount = children.front()->GetComponent<Image>();
    // Remembered because FadeAction overwrites the colour.
    default_color = background->GetColor();
    Owner()->SetActive(false);
}

bool ServiceFade::IsAvailable() {
    return CheckUIAgent("FadeScreen", true) && agent;
}

bool ServiceFade::IsCovering() {
    return agent && agent->Owner()->IsActiveSelf();
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback callback, Color background_color) {
    if (IsAvailable()) return agent->FadeAction(target_alpha, duration, std::move(callback), background_color);
    SkipFade(target_alpha, callback);
    return {};
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Callback callback,
                                                bool visible_loading_ui) {
    if (IsAvailable()) return agent->FadeActionFillAmount(target, duration, std::move(callback), visible_loading_ui);
    SkipFade(target, callback);
    return {};
}

void ServiceFade::SkipFade(float target, const Callback& callback) {
    // A target of 1 sends the darkening news and 0 the visible news, so receivers are told even
    // though nothing is drawn.
    if (target > 0.99f) CallEventBeganToGetDark();
    if (target < 0.1f) CallEventBecameFullyVisible();
    callback();
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!IsAvailable()) return;
    // A job left running would overwrite this alpha on its next step.
    FinishJob();
    agent->fade_group->SetAlpha(target_alpha);
}

void ServiceFade::SetLoadingUI(bool visible) {
    if (!agent) return;
    for (const auto& child : agent->children) child->SetActive(visible);
}

void ServiceFade::SceneTransition(bool open, Callback callback, float fade_time) {
    FadeScreen(open ? 0.f : 1.f, fade_time, std::move(callback));
}

void ServiceFade::AddReceiver(Ref<IFadeCallbackReceiver> receiver) {
    std::erase(fade_receivers, nullptr);
    if (std::find(fade_receivers.begin(), fade_receivers.end(), receiver) == fade_receivers.end())
        fade_receivers.push_back(receiver);
}

void ServiceFade::CallEventBeganToGetDark() {
    Tell(fade_receivers, &IFadeCallbackReceiver::OnScreenBeganToGetDark);
}

void ServiceFade::CallEventBecameFullyVisible() {
    Tell(fade_receivers, &IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

void ServiceFade::FadeJob::Finish() {
    job.Stop();
    // The callback is taken out before it runs, so finishing the same job twice cannot run it
    // twice.
    CatchedException::Guard("Service Fade Callback", std::exchange(callback, nullptr));
}

// A wipe is finished too: left running, it would fight the new fade or switch the overlay off in mid-load.
void ServiceFade::FinishJob() {
    for (std::shared_ptr<FadeJob>* slot : {&fadeJob, &fadeJobFillAmount}) {
        // The slot is emptied before Finish, so a callback that starts a fade does not find the
        // old job there.
        if (const auto running = std::exchange(*slot, nullptr)) {
            WEQDebugExtensions::Warning(
                WEQDebug::SceneLoader, "ServieFade ► The current dimming operation is interrupted to start a new one.");
            running->Finish();
        }
    }
}

RoutineHandle ServiceFade::StartJob(const std::shared_ptr<FadeJob>& fade, Routine routine) {
    fade->job = CoroutineHandler::Start(std::move(routine));
    // A routine that is already over, as it may be when there is nothing to change, gives a null
    // handle; its callback has run by then.
    return fade->job.IsRunning() ? fade->job : nullptr;
}

void ServiceFade::Arrive(float target) {
    if (target >= kClearBelow) return;
    // A wipe that cut a fade short has left the alpha half way, and the next fade would begin with a jump.
    agent->fade_group->SetAlpha(0.f);
    // Switched off before the news goes out, so receivers that ask IsCovering get false.
    agent->Owner()->SetActive(false);
    CallEventBecameFullyVisible();
}

RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, Callback callback, Color background_color) {
    FinishJob();
    fade_group->SetEnabled(true);
    background->SetEnabled(true);
    if (imageFillAmount) {
        // Left full while hidden, so a later wipe to 0 starts from a covered screen.
        imageFillAmount->SetFillAmount(1.f);
        imageFillAmount->Owner()->SetActive(false);
    }
    // Color::Clear() stands for no colour given.
    background->SetColor(background_color == Color::Clear() ? default_color : background_color);
    if (target_alpha > kCoveredAbove) {
        CallEventBeganToGetDark();
        Owner()->SetActive(true);
    }
    if (duration > 0.f) {
        // The local pointer keeps the job alive for StartJob, since the routine may empty the slot
        // before Start returns.
        const auto fade = fadeJob = std::make_shared<FadeJob>(FadeJob{std::move(callback)});
        return StartJob(fade, FadeAlpha(fade, Clamp01(target_alpha), duration));
    }
    fade_group->SetAlpha(target_alpha);
    Arrive(target_alpha);
    callback();
    return {};
}

Routine ServiceFade::FadeAlpha(std::shared_ptr<FadeJob> fade, float alpha, float duration) {
    const Ref<CanvasGroup> group = agent->fade_group;
    // Speed is distance over duration: from 1 to 0 in 0.5 seconds gives 2 per second, and from 0.5
    // it gives 1, so an interrupted fade still takes the full time. Unscaled time keeps it
    // independent of the game's time scale.
    const float multiplier = std::abs(alpha - group->Alpha()) / duration;
    while (multiplier > 0.f && group->Alpha() != alpha) {
        group->SetAlpha(MoveTowards(group->Alpha(), alpha, Time::UnscaledDelta() * multiplier));
        co_await NextFrame();
    }
    // Emptied before the callback, which may store a new job here that must not be lost. The
    // parameter keeps this job alive until Finish.
    fadeJob = nullptr;
    Arrive(alpha);
    fade->Finish();
}

RoutineHandle ServiceFade::FadeActionFillAmount(float target, float duration, Callback callback,
                                                bool visible_loading_ui) {
    FinishJob();
    Owner()->SetActive(true);
    fade_group->SetEnabled(false);
    background->SetEnabled(false);
    if (target > kCoveredAbove) CallEventBeganToGetDark();
    if (!imageFillAmount) {
        WEQDebugExtensions::Error(WEQDebug::SceneLoader, "FadeScreen don't have Image component in first child object");
        fade_group->SetAlpha(target);
        if (target < kClearBelow) CallEventBecameFullyVisible();
        callback();
        return {};
    }
    imageFillAmount->Owner()->SetActive(true);
    // A covering wipe starts from empty, 0 for a target of 1. An uncovering one goes on from the
    // present fill.
    if (target > kCoveredAbove) imageFillAmount->SetFillAmount(1.f - target);
    if (duration > 0.f) {
        const auto fade = fadeJobFillAmount = std::make_shared<FadeJob>(FadeJob{std::move(callback)});
        return StartJob(fade, FadeJobFillAmount(fade, Clamp01(target), duration, visible_loading_ui));
    }
    imageFillAmount->SetFillAmount(target);
    Arrive(target);
    callback();
    return {};
}

// The wipe takes half the duration; one that covers holds for the other half.
Routine ServiceFade::FadeJobFillAmount(std::shared_ptr<FadeJob> fade, float fill_amount, float duration,
                                       bool visible_loading_ui) {
    const Ref<Image> image = agent->imageFillAmount;
    const float half = duration * 0.5f;
    const float multiplier = std::abs(fill_amount - image->FillAmount()) / half;
    while (multiplier > 0.f && image->FillAmount() != fill_amount) {
        // With a duration of 1, a full wipe moves at 2 per second, about 0.033 in a frame of 1/60
        // second. The cap cuts that to 0.02, so it needs at least 50 frames and outlasts its half.
        const float step = std::min(Time::UnscaledDelta() * multiplier, kLongestFillStep);
        image->SetFillAmount(MoveTowards(image->FillAmount(), fill_amount, step));
        co_await NextFrame();
    }
    // Shown after the wipe has arrived, so the loading UI does not appear over a half-covered
    // scene.
    if (visible_loading_ui && fill_amount > 0.5f) ShowLoadingUI();
    // The slot stays filled during the hold, so a new fade can still cut it short through
    // FinishJob and the callback is run there.
    if (fill_amount > 0.f) co_await RealSeconds(half);
    fadeJobFillAmount = nullptr;
    Arrive(fill_amount);
    fade->Finish();
}

}  // namespace WEQ
