/*
 * Moves and wobbles buttons with tweens. The shaker runs on a countdown that each touch restarts;
 * when it runs out, a routine wobbles the button again and again until the next touch.
 */
#include "game/painting/controls/buttons.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

ENGINE_COMPONENT(ButtonShaker);
ENGINE_COMPONENT(FinalCanvasController);

namespace {

constexpr float kShowSeconds = 1.f;
constexpr float kWobbleSize = 0.1f, kWobbleElasticity = 0.5f;
constexpr int kWobbles = 5;

}  // namespace

void ButtonShaker::Describe(Fields& fields) {
    fields.Optional("cycleRepeatInterval", cycleRepeatInterval);
    fields.Optional("delayIfInaction", delayIfInaction);
    fields.Optional("delayToShow", delayToShow);
    fields.Optional("shakeProcessDuartion", shakeProcessDuartion);
}

void ButtonShaker::Update() {
    // A press anywhere on the screen counts, not just one on the button.
    if (Input::PointerDown()) OnAction();
}

void ButtonShaker::OnDisable() {
    StopAllRoutines();
}

void ButtonShaker::StartShow(float y) {
    // A newer request replaces the one still waiting, so only the last height is used.
    StopDelayShow();
    _showDelay = CallAfter(delayToShow, {this, [this, y] { Show(y); }});
}

void ButtonShaker::Show(float y) {
    tween::AnchorPosY(RectTransform::Of(Owner()), y, kShowSeconds);
}

void ButtonShaker::StartShake() {
    StopShake();
    _shaking = StartRoutine(Shake());
}

void ButtonShaker::StopShake() {
    _shaking.Stop();
    // The wobble is a tween of its own, which stopping the routine does not end.
    _wobble.Kill(true);
}

Routine ButtonShaker::Shake() {
    // Keeps one wobble from starting before the last is over: an interval of 0.5 s with a 1 s
    // wobble becomes 1 s.
    cycleRepeatInterval = std::max(cycleRepeatInterval, shakeProcessDuartion);
    while (true) {
        _wobble = tween::PunchScale(Owner(), {kWobbleSize, kWobbleSize, 0}, shakeProcessDuartion, kWobbles,
                                    kWobbleElasticity);
        co_await Seconds(cycleRepeatInterval);
    }
}

void ButtonShaker::PlayDelayStartIfInaction() {
    // Without this, each touch would leave another countdown running, and an old one could start
    // the shake too early.
    StopDelayStartIfInaction();
    _inactionDelay = CallAfter(delayIfInaction, {this, &ButtonShaker::StartShake});
}

void ButtonShaker::OnAction() {
    StopShake();
    PlayDelayStartIfInaction();
}

void FinalCanvasController::Describe(Fields& fields) {
    fields.Required("finalButton", finalButton);
    fields.Optional("duration", duration);
    fields.Method("ShowButton", this, &FinalCanvasController::ShowButton);
}

void FinalCanvasController::ShowButton(bool show) {
    tween::AnchorPosY(finalButton, show ? kTopButtonShownY : kTopButtonHiddenY, duration).SetEase(Ease::InSine);
}
