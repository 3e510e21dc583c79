/*
 * Turns touches and collisions into steps of face care. The tools build on ItemsBase and add what
 * happens on the face: slices stick to eyes, and the brush and sponge report being pressed and
 * released. The cream tube works in a cycle: OnTriggerEnter parks it, a tap starts the opening
 * clip, and the clip's events come back through CreamAnimationEvent to show the dab and send the
 * tube home.
 */
#include "game/salon/face/face_tools.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/stages/progress_bars.h"
#include "game/salon/face/face_parts.h"
#include "game/salon/face/face_stages.h"

using namespace engine;

ENGINE_COMPONENT(Loofah);
ENGINE_COMPONENT(Vegetable);
ENGINE_COMPONENT(Zelvaro::FaceCare::Towel);
ENGINE_COMPONENT(Zelvaro::FaceCare::Brush);
ENGINE_COMPONENT(Zelvaro::FaceCare::Sponge);
ENGINE_COMPONENT(Zelvaro::FaceCare::Cream);
ENGINE_COMPONENT(CreamAnimationEvent);

namespace {
constexpr Vec3 kStuckSliceScale{1.2f, 1.2f, 1.f};
constexpr Vec2 kTubeParkingOffset{1.8f, 2.2f};
constexpr float kHintRepeats = 2.f;
}  // namespace

void Loofah::Describe(Fields& fields) {
    ItemsBase::Describe(fields);
    fields.Required("_bubbles", _bubbles);
    fields.Inject(this, &Loofah::Construct);
}

void Loofah::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void Loofah::OnPointerDown(PointerEvent& event) {
    if (!_isInteractive) return;
    _soundService->Play("SFX_sponge_loop");
    ItemsBase::OnPointerDown(event);
    _bubbles->Play();
}

void Vegetable::Describe(Fields& fields) {
    ItemsBase::Describe(fields);
    fields.Optional("_pulseIfInactive", _pulseIfInactive);
    fields.Inject(this, &Vegetable::Construct);
}

void Vegetable::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void Vegetable::OnTriggerEnter(Collider& other) {
    const auto eye = other.GetComponent<EyeTaget>();
    if (!eye || !_isInteractive) return;
    if (_pulseIfInactive) _pulseIfInactive->SetEnabled(false);
    Owner()->SetLocalScale(kStuckSliceScale);
    // LocalPose keeps the scale just set as it is under the new parent; the position is zeroed
    // further down, which centres the slice on the eye.
    Owner()->SetParent(eye->Owner(), Keep::LocalPose);
    ProgressBarController::CompleteUnderstepStatic();
    eye->Round()->SetActive(false);
    // With its collider off this eye takes no second slice, and the slice, no longer interactive,
    // takes no second eye.
    other.SetEnabled(false);
    SetInteractiveFalse();
    Owner()->SetLocalPosition(Vec3(0.f));
    OnEnterEyeArea(this);
    _soundService->Play("SFX_put_cucumber");
}

namespace Zelvaro::FaceCare {

void Brush::OnPointerDown(PointerEvent& event) {
    ItemsBase::OnPointerDown(event);
    OnClickDown();
}

void Brush::OnPointerUp(PointerEvent& event) {
    ItemsBase::OnPointerUp(event);
    OnClickUpBrush();
}

void Sponge::OnPointerDown(PointerEvent& event) {
    if (!_isInteractive) return;
    ItemsBase::OnPointerDown(event);
    OnClickDown();
}

void Sponge::OnPointerUp(PointerEvent& event) {
    if (!_isInteractive) return;
    ItemsBase::OnPointerUp(event);
    OnClickUp();
}

void Cream::Describe(Fields& fields) {
    ItemsBase::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_stage", _stage);
    fields.Required("_finger", _finger);
    fields.Inject(this, &Cream::Construct);
}

void Cream::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void Cream::OnPointerDown(PointerEvent& event) {
    ItemsBase::OnPointerDown(event);
    // Away from a spot the test stops at _creamArea and leaves the flag alone. Over one, the first
    // tap finds false, sets true and opens the lid; the second finds true and returns.
    if (!_creamArea || std::exchange(_isCreamSqueezed, true)) return;
    _soundService->Play("SFX_open_cream_lid");
    _animator->SetTrigger("Open");
}

void Cream::OnPointerUp(PointerEvent& event) {
    // A parked tube keeps the release from ItemsBase, since it has to stay over its spot until the
    // clip ends.
    if (!_creamArea) ItemsBase::OnPointerUp(event);
}

void Cream::OnTriggerEnter(Collider& other) {
    const auto spot = other.GetComponent<CreamArea>();
    if (!spot || !_isInteractive) return;
    SetInteractiveFalse();
    // A spot at (1, 2) parks the tube at (2.8, 4.2), with z set to 0.
    Owner()->SetPosition({Vec2(spot->Owner()->Position()) + kTubeParkingOffset, 0.f});
    _creamArea = spot;
    _isCreamSqueezed = false;
    spot->Owner()->SetActive(false);
    _finger->Owner()->SetPosition(Owner()->Position());
    _finger->ShowRepeatly(FingerAnimation::Double_Tap, kHintRepeats);
}

void Cream::OnStartSqueezed() {
    _finger->Hide();
    _soundService->Play("SFX_cream_out");
}

void Cream::OnAnimationEnd() {
    if (!_creamArea) return;
    // Clearing the spot as it is read makes a repeated clip event return early, so one dab counts
    // once.
    const auto smear = std::exchange(_creamArea, nullptr)->Smear();
    smear->SetInteractiveFalse();
    smear->Owner()->SetActive(true);
    _stage->Smear();
    MoveBackToPanel(true);
}

}  // namespace Zelvaro::FaceCare

void CreamAnimationEvent::Describe(Fields& fields) {
    fields.Required("_cream", _cream);
    fields.Method("SetInteractiveFalse", this, &CreamAnimationEvent::SetInteractiveFalse);
    fields.Method("TubeOpened", this, &CreamAnimationEvent::TubeOpened);
    // Despite the name, this finishes the squeeze by calling OnAnimationEnd.
    fields.Method("SetInteractiveTrue", this, &CreamAnimationEvent::SetInteractiveTrue);
}
