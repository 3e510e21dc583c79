/*
 * Slides or animates the instrument tray in and out, and lets a sponge follow the finger.
 * SpongeBase ties the touch events to the object while it is enabled and knows the way home;
 * Sponge decides which touches count. RememberHome has to run before GoHome, which returns to the
 * values it stored.
 */
#include "game/painting/controls/tray.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/flow/audio/audio_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(TrayController);
ENGINE_COMPONENT(Sponge);

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr int kMostSpongeFingers = 2;

}  // namespace

void TrayController::Describe(Fields& fields) {
    fields.Required("instruments", instruments);
    fields.Required("trayParticle", trayParticle);
    fields.Optional("showPos", showPos);
    fields.Optional("hidePos", hidePos);
}

void TrayController::Awake() {
    trayAnimator = GetComponent<Animator>();
}

void TrayController::ShowTray(bool show, bool useTween) {
    // Showing a tray that is already out does nothing, while hiding is carried out every time.
    if (show && trayShowed) return;
    trayShowed = show;
    const Vec3 place{show ? showPos : hidePos, Owner()->Position().y, 0};
    // Ends a slide still under way, which would otherwise go on pulling the tray to its old
    // target.
    tween::Kill(Owner());
    if (useTween)
        tween::Move(Owner(), place, kSlideSeconds);
    else
        Owner()->SetPosition(place);
}

void TrayController::ShowAnimationTray(bool show, bool) {
    // Shares trayShowed with ShowTray, so a tray brought in by one is not brought in again by the
    // other.
    if (show && trayShowed) return;
    trayShowed = show;
    if (show) trayAnimator->SetEnabled(true);
    trayAnimator->SetTrigger(show ? "In" : "Out");
}

void TrayController::ShowInstrument(int index) {
    // Clears the tray first, so that just the chosen instrument is left on it.
    HideAllInstruments();
    GetTargetInstrument(index)->SetActive(true);
    PlayTrayShine();
}

void TrayController::HideAllInstruments() {
    for (const auto& instrument : instruments) instrument->SetActive(false);
}

void TrayController::PlayTrayShine() {
    trayParticle->Play();
}

void SpongeBase::OnEnable() {
    Gestures::TouchStart += {this, &SpongeBase::OnTouchStart};
    Gestures::TouchHeld += {this, &SpongeBase::OnTouchHeld};
    Gestures::TouchUp += {this, &SpongeBase::OnTouchUp};
}

void SpongeBase::OnDisable() {
    Gestures::TouchStart.RemoveAllOf(this);
    Gestures::TouchHeld.RemoveAllOf(this);
    Gestures::TouchUp.RemoveAllOf(this);
}

void SpongeBase::OnTouchHeld(const Gesture&) {
    // Until a touch has been accepted, the sponge stays put.
    if (canUse) Owner()->SetPosition({Camera::Main()->PointerInWorld(), 0});
}

void SpongeBase::RememberHome() {
    startPos = Owner()->LocalPosition();
    startScale = Owner()->LocalScale();
}

void SpongeBase::GoHome() {
    tween::Kill(Owner());
    // The place is reached by a slide, but the size is set back at once.
    tween::LocalMove(Owner(), startPos, kSlideSeconds);
    Owner()->SetLocalScale(startScale);
}

void Sponge::OnTouchStart(const Gesture& gesture) {
    if (gesture.touchCount > kMostSpongeFingers) return;
    startDrag();
    // Stops a slide home that is still running, or it would drag the sponge away from the finger.
    tween::Kill(Owner());
    canUse = true;
    Owner()->SetLocalScale(Vec3(1));
}

void Sponge::OnTouchHeld(const Gesture& gesture) {
    // With a third finger down the sponge stops following, and goes on once two or fewer remain.
    if (gesture.touchCount <= kMostSpongeFingers) SpongeBase::OnTouchHeld(gesture);
}

void Sponge::OnTouchUp() {
    // A release before any accepted touch has nothing to undo, so no sound is released and no
    // slide starts.
    if (!canUse) return;
    AudioController::Release(StreamGroup::FX);
    GoHome();
}
