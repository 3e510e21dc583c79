/*
 * Presses a button when its timer runs out. Starting arms the timer, and when it fires the
 * component either arms it again, because the blocker is active, or submits its object and clicks
 * the scene button. The second component calls the same reset on each pointer press.
 */
#include "game/flow/features/attention/auto_click.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/flow/scenes/go_to_scene_button.h"

using namespace engine;

ENGINE_COMPONENT(AutoClickButtonAfterTime);
ENGINE_COMPONENT(ResetAutoclickTimerOnInput);

void AutoClickButtonAfterTime::Describe(Fields& fields) {
    fields.Optional("_delay", _delay);
    fields.Optional("_goToSceneButton", _goToSceneButton);
    fields.Optional("_blocker", _blocker);
}

void AutoClickButtonAfterTime::ResetTimer() {
    Log::Error("ResetTimer");
    StartTimer();
}

void AutoClickButtonAfterTime::StartTimer() {
    // Stopping the old call first keeps at most one waiting. Without it, every touch would add one
    // more press.
    _timer.Stop();
    _timer = CallAfter(_delay, {this, &AutoClickButtonAfterTime::OnTimeUp});
}

void AutoClickButtonAfterTime::OnTimeUp() {
    if (_blocker && _blocker->IsActiveInHierarchy()) {
        Log::Error("_blocker.activeInHierarchy == true)");
        // A whole new delay begins: at 5 seconds, a blocker that goes away at second 6 leaves the
        // press for second 10.
        ResetTimer();
        return;
    }
    EventSystem::Submit(Owner());
    if (_goToSceneButton) _goToSceneButton->Click();
}

void ResetAutoclickTimerOnInput::Describe(Fields& fields) {
    fields.Required("_autoClickButton", _autoClickButton);
}

void ResetAutoclickTimerOnInput::Update() {
    if (Input::PointerDown()) _autoClickButton->ResetTimer();
}
