/*
 * Turns taps on a UI object into virtual calls, callbacks or a click sound with a short buzz. The
 * bases find their control in Awake, and the button and toggle ones add it if missing and
 * subscribe to it. A subclass that overrides Awake therefore has to call its base, or the control
 * stays null and its events go unheard.
 */
#include "core/ui/click_handlers.h"

#include "core/audio/audio_controller_base.h"
#include "core/audio/vibration.h"
#include "core/startup/settings.h"
#include "core/ui/screen_layout.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"

using namespace engine;

ENGINE_COMPONENT(WEQ::PointerClickHandler);
ENGINE_COMPONENT(ButtonClickSound);

namespace {

constexpr int kClickBuzzMilliseconds = 20;

}  // namespace

void PointerClickBase::Awake() {
    selectable = GetComponent<Selectable>();
}

void PointerClickBase::OnPointerClick(PointerEvent& event) {
    // An object without a Selectable passes every tap on.
    if (!selectable || selectable->IsInteractable()) Click(&event);
}

WEQ::PointerClickHandler& WEQ::PointerClickHandler::OnClick(Action<PointerEvent*> action) {
    click += std::move(action);
    return *this;
}

void AnimatedControl::Describe(Fields& fields) {
    fields.Optional("center_pivot", center_pivot);
}

void AnimatedControl::Awake() {
    rectTransform = RectTransform::Of(Owner());
    // The animator is optional; on unscaled time it keeps moving while game time stands still.
    if (const auto animator = GetComponent<Animator>()) animator->SetUnscaled(true);
    if (center_pivot) WEQ::RectTransformUtils::CenterPivot(rectTransform);
}

void ButtonClickHandler::Awake() {
    button = Owner()->GetOrAddComponent<Button>();
    button->onClick += {this, &ButtonClickHandler::OnButtonClick};
    AnimatedControl::Awake();
}

void ToggleButton::Awake() {
    toggle = Owner()->GetOrAddComponent<Toggle>();
    toggle->onValueChanged += {this, &ToggleButton::OnValueChanged};
    AnimatedControl::Awake();
}

void ToggleButton::SetToggle(bool param) {
    // SetIsOn notifies subscribers, so OnValueChanged can run inside this call. Awake must have
    // run before, as it sets toggle.
    toggle->SetIsOn(param);
}

void ButtonClickSound::Describe(Fields& fields) {
    fields.Method("Play", this, &ButtonClickSound::Play);
}

void ButtonClickSound::Play() {
    AudioControllerBase::Play(WEQSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(kClickBuzzMilliseconds);
}
