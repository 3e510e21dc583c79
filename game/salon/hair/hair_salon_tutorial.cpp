/*
 * Guides the first visit with a pointing hand. ShowFinger waits a second before the hand taps at
 * the given button, and picking that button ends both the wait and the hand. Independently of
 * this, completing the level stores the next tutorial step while the tutorial is active.
 */
#include "game/salon/hair/hair_salon_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/stages/scene_controller.h"
#include "game/salon/dressing/dressing_buttons.h"

using namespace engine;

ENGINE_COMPONENT(HairSalonTutorial);

namespace {
constexpr float kHintDelaySeconds = 1.f;
constexpr float kTaps = 2.f;
constexpr int kStepAfterHairSalon = 4;
}  // namespace

void HairSalonTutorial::Describe(Fields& fields) {
    fields.Required("_finger", _finger);
}

void HairSalonTutorial::OnEnable() {
    SceneController::OnCompleteLevel += {this, &HairSalonTutorial::SaveTutorialStep};
}

void HairSalonTutorial::OnDisable() {
    SceneController::OnCompleteLevel -= {this, &HairSalonTutorial::SaveTutorialStep};
}

void HairSalonTutorial::ShowFinger(Ref<ClothesButton> button) {
    // Heard from now on: a child who is quicker than the hand would otherwise never be rid of it.
    _button = button;
    _button->Selected += {this, &HairSalonTutorial::FingerHide};
    _delayedCall = tween::DelayedCall(this, kHintDelaySeconds, [this] {
        // The button may have been destroyed during the wait.
        if (!_button) return;
        _finger->ShowRepeatly(FingerAnimation::Tap, kTaps);
        _finger->Owner()->SetPosition(_button->Owner()->Position());
    });
}

void HairSalonTutorial::FingerHide() {
    _button->Selected -= {this, &HairSalonTutorial::FingerHide};
    // If the pick comes within the first second, the hand must not turn up afterwards.
    _delayedCall.Kill();
    _finger->Hide();
}

void HairSalonTutorial::SaveTutorialStep() {
    // A tutorial that is already complete must not be set back to step 4.
    if (_isActive && !TutorialKeys::IsComplete()) Prefs::SetInt(TutorialKeys::kStep, kStepAfterHairSalon);
}
