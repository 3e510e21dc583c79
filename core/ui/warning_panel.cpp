/*
 * Puts up a message box, lets chained setters switch on the parts a caller wants, and takes it
 * down again. Buttons, taps on the fade, the static Hide and a countdown in Update end up in
 * HideMessage, which plays the closing animation and leaves the destroying to a delayed Remove.
 * The static agent is the panel that static calls act on, and it moves when a panel is shown,
 * closed or brought back. Where the template cannot be had, a bare component marked
 * is_empty_prefab stands in, and its setters return early.
 */
#include "core/ui/warning_panel.h"

#include <cmath>

#include "core/localization/localization_manager.h"
#include "core/runtime/coroutine_handler.h"
#include "core/runtime/do_smooth_instruction.h"
#include "core/ui/click_handlers.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device.h"

using namespace engine;
using Languages::Language;

ENGINE_COMPONENT(WEQ::WarningPanel);
ENGINE_COMPONENT(WEQ::EndlessRotation);

namespace WEQ {
namespace {

using Panel = WarningPanel::Panel;

constexpr const char* kNoInternetSprite = "common/service/Nointernet";
/// Time for the closing animation.
constexpr float kCloseSeconds = 0.5f;
/// A delay runs on a little below zero; at this and under, none is set.
constexpr float kDelayOff = -10.f;
constexpr float kBlinkAlpha = 0.25f;
constexpr float kBlinkSeconds = 1.f;
/// This near to empty or full, the endless indicator turns over.
constexpr float kIndicatorEnd = 0.01f;

const char* RussianOr(const char* russian, const char* other) {
    return LocalizationManager::GetLanguage() == Language::Russian ? russian : other;
}

const char* PleaseWaitText() {
    switch (LocalizationManager::GetLanguage()) {
        case Language::Arabic:
            return "ارجوك انتظر";
        case Language::Chinese:
            return "请耐心等待";
        case Language::French:
            return "S'il vous plaît, attendez";
        case Language::German:
            return "Warten Sie mal";
        case Language::Italian:
            return "Attendere prego";
        case Language::Polish:
            return "Proszę czekać";
        case Language::Portuguese:
            return "Por favor aguarde";
        case Language::Russian:
            return "Пожалуйста, подождите";
        case Language::Spanish:
            return "Por favor espera";
        default:
            return "Please wait";
    }
}

}  // namespace

Panel WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Dropped first so that CheckUIAgent builds a new panel instead of finding the present one. An
    // older panel stays on screen, out of reach of the static Hide until OnVisibilityChanged makes
    // it the agent again.
    agent = nullptr;
    if (!CheckUIAgent(prefab_path, !layer_above_fade)) {
        const Panel empty = ServiceContainer::AddComponent<WarningPanel>();
        empty->is_empty_prefab = true;
        return empty;
    }
    // The agent is shared and OnVisibilityChanged reassigns it, so the rest works on a reference
    // of its own.
    const Panel shown = agent;
    if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(shown);
    if (shown->animator) shown->animator->SetTrigger("Show");
    return shown;
}

Panel WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetMessage(message);
}

Panel WarningPanel::Show(const char* message, bool layer_above_fade, bool isOrderedView) {
    return Show(std::string(message), layer_above_fade, isOrderedView);
}

Panel WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetImage(Sprite::Load(kNoInternetSprite), true);
}

Panel WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // The externalLink argument is passed on as isOrderedView. A tap on the fade closes this
    // panel.
    return Show(PleaseWaitText(), layer_above_fade, externalLink)->SetEndlessProgress(true)->OnFadeClick(nullptr, true);
}

Panel WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    if (IsShown()) return agent;
    return Show(RussianOr("Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                          "Oh, something broken. Please try again later."),
                layer_above_fade, isOrderedView);
}

Panel WarningPanel::ShowUpdateApplication() {
    const Panel shown = Show(RussianOr("Пожалуйста, обновите игру!", "Please update!"), true, true);
    const bool hasStore = platform::Device::Platform() == platform::RuntimePlatform::Android;
    // The closing flag is off, so on Android the panel stays up after the button has called
    // openStorePage. Elsewhere the button is given Closer itself and just closes.
    return shown->SetTitle(RussianOr("Вышло важное обновление!", "Update is available!"))
        ->OnAccept(hasStore ? openStorePage : shown->Closer(), false);
}

void WarningPanel::Hide() {
    if (agent) agent->HideMessage();
}

void WarningPanel::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Optional("panel", panel);
    fields.Required("tigle_text", tigle_text);
    fields.Required("warning_text", warning_text);
    fields.Required("toggle", toggle);
    fields.Required("toggle_text", toggle_text);
    fields.Required("image", image);
    fields.Optional("process_indicator", process_indicator);
    fields.Required("accept_button", accept_button);
    fields.Required("cancel_button", cancel_button);
}

void WarningPanel::Update() {
    // The initial -20 ends here, while a delay of 2 counts down in unscaled time and closes the
    // panel once below zero. The test comes before the subtraction, so a delay of 0 closes one
    // Update later. Until kDelayOff is reached HideMessage is called again each frame, which its
    // disposed flag makes harmless.
    if (close_delay <= kDelayOff) return;
    if (close_delay < 0.f) HideMessage();
    close_delay -= Time::UnscaledDelta();
}

void WarningPanel::OnDestroy() {
    AgentObject::OnDestroy();
    // Covers a panel destroyed by other means than Remove. After Remove it is a second call for
    // the same view, so RemoveView has to put up with a view it no longer holds.
    OrderedViewsManager::RemoveView(this);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    // One that is closing does not come back for its last moments.
    if (is_empty_prefab || (visible && disposed)) return;
    // Read before SetActive, since afterwards a visible panel would no longer look as if it had
    // been away.
    const bool comesBack = visible && !Owner()->IsActiveSelf();
    Owner()->SetActive(visible);
    if (visible) agent = this;
    if (comesBack && animator) animator->SetTrigger("Show");
    // This counts on the old routine having ended when the object was switched off. Two at once
    // would both flip the indicator's scale in the same frame and cancel each other out.
    if (comesBack && endless_process_enabled) StartRoutine(EndlessIndicatorAction(process_indicator));
}

void WarningPanel::OnPointerClick(PointerEvent&) {
    click_on_fade();
}

Callback WarningPanel::Closer() {
    // The cast picks the overload without a delay. Each call builds a new Callback, and OnCancel
    // and OnFadeClick rely on it comparing equal to an earlier one when they take it off.
    return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
}

Panel WarningPanel::ShowText(Ref<Text> element, const std::string& message) {
    if (is_empty_prefab) return this;
    element->Owner()->SetActive(true);
    element->SetText(message);
    return this;
}

Panel WarningPanel::SetMessage(const std::string& message) {
    return ShowText(warning_text, message);
}
Panel WarningPanel::SetTitle(const std::string& message) {
    return ShowText(tigle_text, message);
}

Panel WarningPanel::OnAccept(Callback on_accept, bool close_on_accept) {
    if (is_empty_prefab) return this;
    accept_button->Owner()->SetActive(true);
    // Callbacks add up: a second OnAccept joins the first instead of replacing it. A doubled
    // Closer does no harm, because HideMessage acts once.
    accept_button->onClick += on_accept;
    if (close_on_accept) accept_button->onClick += Closer();
    return this;
}

Panel WarningPanel::OnCancel(Callback on_cancel, bool cloase_on_cancel) {
    if (is_empty_prefab) return this;
    cancel_button->Owner()->SetActive(true);
    cancel_button->onClick += on_cancel;
    if (cloase_on_cancel) {
        // Taken off and put back, so repeated calls leave a single Closer, placed after the
        // callback just added.
        cancel_button->onClick -= Closer();
        cancel_button->onClick += Closer();
    }
    return this;
}

Panel WarningPanel::OnFadeClick(Callback on_fade_click, bool close_on_click) {
    if (is_empty_prefab) return this;
    // Removed whatever the flag says, so a later call with close_on_click false stops the fade
    // from closing a panel, even one from ShowPleaseWait. Callbacks given earlier stay.
    click_on_fade -= Closer();
    click_on_fade += on_fade_click;
    if (close_on_click) click_on_fade += Closer();
    return this;
}

Panel WarningPanel::SetToggle(const std::string& toggle_message, Action<bool> on_toggle, bool def_value) {
    if (is_empty_prefab) return this;
    toggle->Owner()->SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return this;
    ShowText(toggle_text, toggle_message);
    // Old listeners go before the default is set and the new one comes after it, so neither hears
    // the default as if the player had chosen it.
    toggle->onValueChanged.Clear();
    toggle->SetIsOn(def_value);
    toggle->onValueChanged += on_toggle;
    return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
    // A real panel reports success even if its toggle was never shown; the value is then whatever
    // the toggle holds. An empty panel gives false for both.
    value = !is_empty_prefab && toggle->IsOn();
    return !is_empty_prefab;
}

Panel WarningPanel::SetImage(std::shared_ptr<Sprite> sprite, bool isBlinking) {
    if (is_empty_prefab) return this;
    image->Owner()->SetActive(true);
    image->SetSprite(std::move(sprite));
    auto& taps = image->Owner()->GetOrAddComponent<PointerClickHandler>()->click;
    // Removed before it is added, so a second SetImage does not make one tap press accept twice.
    taps -= {this, &WarningPanel::PressAccept};
    taps += {this, &WarningPanel::PressAccept};
    if (isBlinking) {
        // A picture at full alpha heads for 0.25; one at any other alpha, say 0.6, heads for 1.
        DoSmoothInstruction blink(image->Alpha(), image->Alpha() == 1.f ? kBlinkAlpha : 1.f, kBlinkSeconds,
                                  {image, &Image::SetAlpha});
        StartRoutine(blink.SetUnscaleTime(true).SetLoop(-1, true).Run());
    }
    return this;
}

void WarningPanel::PressAccept() {
    // Fires the button's event directly, so a tap on the picture works even while the button
    // itself is hidden.
    accept_button->onClick();
}

Panel WarningPanel::SetEndlessProgress(bool with_rotation) {
    // The null test also covers the empty panel, whose fields were never filled from a template.
    if (endless_process_enabled || !process_indicator) return this;
    process_indicator->Owner()->SetActive(true);
    if (with_rotation) process_indicator->Owner()->AddComponent<EndlessRotation>();
    StartRoutine(EndlessIndicatorAction(process_indicator));
    endless_process_enabled = true;
    return this;
}

Routine WarningPanel::EndlessIndicatorAction(Ref<Image> fillImage) {
    while (fillImage) {
        // The fill rises and falls over two seconds: 0 at time 0, 0.5 at 0.5, 1 at 1, 0.5 at 1.5
        // and 0 again at 2. The loop ends once the image is gone.
        const float fill = 1.f - std::abs(Repeat(Time::UnscaledNow(), 2.f) - 1.f);
        fillImage->SetFillAmount(fill);
        if (fill < kIndicatorEnd || fill > 1.f - kIndicatorEnd)
            fillImage->Owner()->SetLocalScale({-fillImage->Owner()->LocalScale().x, 1.f, 1.f});
        co_await NextFrame();
    }
}

void WarningPanel::EndEndlessProgress() {
    // Without a running endless indicator nothing is stopped, so SetProgress can be called often.
    // Otherwise StopAllRoutines reaches the panel's other routines too, a blinking picture's
    // included.
    if (!std::exchange(endless_process_enabled, false)) return;
    DestroyComponent(process_indicator->GetComponent<EndlessRotation>());
    StopAllRoutines();
}

// The value goes to the fill as it is, on the scale the endless indicator uses: 0.5 is half full
// and 1 is full. The endless routine has to end first, or it would overwrite the value in the next
// frame.
void WarningPanel::SetProgress(float percent) {
    if (is_empty_prefab) return;
    CatchedException::Guard("Warning Panel progress", [&] {
        EndEndlessProgress();
        process_indicator->Owner()->SetActive(true);
        process_indicator->SetFillAmount(percent);
    });
}

void WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return;
    EndEndlessProgress();
    process_indicator->Owner()->SetActive(false);
}

void WarningPanel::HideMessage() {
    // Button, fade and countdown may each ask for closing; the first call does the work and later
    // ones stop here.
    if (std::exchange(disposed, true)) return;
    // Cleared at once, so IsShown is false during the closing animation. Closing an older panel
    // leaves a newer agent in place.
    if (IsAgent()) agent = nullptr;
    // Just the component goes, because it was added to ServiceContainer and has no object of its
    // own.
    if (is_empty_prefab) return DestroyComponent(this);
    if (animator) animator->SetTrigger("Hide");
    // The object has to last until the animation is over. The wait is the same when there is no
    // animator.
    DelayedCallHandler::Invoke({this, &WarningPanel::Remove}, kCloseSeconds, true, true);
}

Panel WarningPanel::HideMessage(float delay) {
    // A later call replaces the delay, and a value at or below kDelayOff calls it off.
    close_delay = delay;
    return this;
}

void WarningPanel::Remove() {
    OrderedViewsManager::RemoveView(this);
    Destroy(Owner());
}

void EndlessRotation::Describe(Fields& fields) {
    fields.Optional("current_speed", current_speed);
}

void EndlessRotation::Update() {
    // The step is per Update and takes no account of time: the default of 1 degree about z makes
    // 60 degrees a second at 60 frames a second, and half that at 30.
    Owner()->SetLocalRotation(Owner()->LocalRotation() * rotate_per_frame);
}

void EndlessRotation::SetSpeed(Vec3 degrees) {
    // Both fields must change together. Describe fills in just the degrees, which is why Awake
    // sends them through here before the first turn.
    current_speed = degrees;
    rotate_per_frame = Euler(degrees);
}

}  // namespace WEQ
