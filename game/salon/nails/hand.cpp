/*
 * Runs the customer's hand through filing, trimming and creaming. The hand turns one nail at a
 * time towards the player and moves on whenever the file reports a nail done, and after the last
 * it returns to its first pose and raises its own event. A nail keeps its progress in what is
 * shown and in whether it is interactive. The cream goes from a flashing outline to a layer that
 * fades while the pointer is held down.
 */
#include "game/salon/nails/hand.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/flow/audio/sound_service.h"
#include "game/salon/nails/nail_tools.h"

using namespace engine;

ENGINE_COMPONENT(NailPrepare);
ENGINE_COMPONENT(Hand);
ENGINE_COMPONENT(CreamOnHand);

namespace {
constexpr float kPoseSeconds = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr const char* kRubbingSound = "SFX_creaming_loop";
}  // namespace

void NailPrepare::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("_arrow", _arrow);
    fields.Required("_badNail", _badNail);
    fields.Optional("_scratches", _scratches);
    fields.Optional("_hand", _hand);
    fields.Optional("_handAnimation", _handAnimation);
    fields.Required("_cutNailParticleSystem", _cutNailParticleSystem);
    fields.Required("_smokeParticle", _smokeParticle);
    fields.Required("_tweezersPosition", _tweezersPosition);
}

void NailPrepare::Awake() {
    // A hand set in the scene data wins; the search through the parents is only the fallback.
    if (!_hand) _hand = GetComponentInParent<Hand>();
}

void NailPrepare::SetActiveArrow(bool active) {
    if (!active) _hand->SetAnimation(_handAnimation);
    _arrow->SetActive(active);
}

void NailPrepare::EnableSmoke(bool enable) {
    if (enable) {
        _smokeParticle->Play();
    } else {
        _smokeParticle->Stop();
    }
}

void NailPrepare::SetFiled() {
    EnableSmoke(false);
    if (_scratches) _scratches->SetActive(false);
    // The file works on interactive nails only, so this keeps a finished nail from being filed a
    // second time.
    SetInteractiveFalse();
}

void NailPrepare::SetTrimmedNails() {
    _cutNailParticleSystem->Play();
    // Hiding this part is also the record of the trimming: IsTrimmed reads nothing else.
    _badNail->SetActive(false);
    SetActiveArrow(false);
}

void NailFillTransformContainer::Describe(Fields& fields) {
    fields.Required("_nail", _nail);
    fields.Required("_position", _position);
    fields.Optional("_rotation", _rotation);
}

void Hand::Describe(Fields& fields) {
    fields.Required("_handAnimator", _handAnimator);
    fields.Required("_nailFillTransformContainers", _nailFillTransformContainers);
}

void Hand::OnEnable() {
    // Two events share a name. The file's moves this hand on by one nail, and the hand's own is
    // raised when none is left.
    NailFile::OnCompleteNailFile += {this, &Hand::PresentNextNail};
}

void Hand::Start() {
    // MoveToStartPosition comes back to these values, so they have to be taken before the first
    // Pose.
    _startPosition = Owner()->Position();
    _startRotation = Owner()->EulerAngles();
}

void Hand::OnDisable() {
    NailFile::OnCompleteNailFile -= {this, &Hand::PresentNextNail};
}

void Hand::ActivateNailFill(int index) {
    // No nail may take the file while the hand is moving, so all are switched off first. The
    // chosen one is switched on when the pose is reached, 1 second later: half a second of moving,
    // then half a second of turning.
    for (const auto& entry : _nailFillTransformContainers) entry.Nail()->SetInteractiveFalse();
    const auto& entry = _nailFillTransformContainers.at(index);
    Pose(entry.Position(), entry.Rotation(), [nail = entry.Nail()] {
        nail->SetInteractiveTrue();
        nail->ShowArrow();
    });
}

void Hand::SetAnimation(HandAnimation animation) {
    _handAnimator->SetTrigger(EnumName(animation));
}

void Hand::PresentNextNail() {
    // With five nails, the first four reports present nails 1 to 4, and the fifth brings the index
    // to 5 and finishes. The test for equality lets a further report pass without raising the
    // event again.
    if (++_nailIndex < std::ssize(_nailFillTransformContainers)) {
        ActivateNailFill(_nailIndex);
    } else if (_nailIndex == std::ssize(_nailFillTransformContainers)) {
        MoveToStartPosition();
        // Raised as the way back begins; listeners do not wait for the hand to arrive.
        OnCompleteNailFile();
    }
}

void Hand::Pose(Vec3 position, Vec3 rotation, Callback onArrival) {
    tween::Sequence(this)
        .Append(tween::Move(Owner(), position, kPoseSeconds))
        .Append(tween::Rotate(Owner(), rotation, kPoseSeconds))
        .OnComplete(std::move(onArrival));
}

void CreamOnHand::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("_silhuette", _silhuette);
    fields.Required("_creamVisibleOnMask", _creamVisibleOnMask);
    fields.Required("_creamSmear", _creamSmear);
    fields.Required("_liquidExplosion", _liquidExplosion);
    fields.Required("_hand", _hand);
    fields.Required("_collider", _collider);
    fields.Optional("_lightGrey", _lightGrey);
    fields.Optional("_creamRubbingForce", _creamRubbingForce);
    fields.Inject(this, &CreamOnHand::Construct);
}

void CreamOnHand::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void CreamOnHand::Update() {
    if (!_clicked || !_smearCream) return;
    // Holding the pointer is enough, without moving it. At a force of 1 the layer is gone after 1
    // second, at 0.5 after 2, and letting go only pauses it because the alpha is kept.
    if (_currentAlpha > 0.f) {
        _currentAlpha -= _creamRubbingForce * Time::Delta();
        // The last step can overshoot, for instance from 0.01 to -0.006, so the drawn value is
        // clamped. The frame after that ends the rubbing.
        _creamSmear->color.a = Clamp01(_currentAlpha);
        return;
    }
    _soundService->Stop(kRubbingSound);
    // Both flags fall before the event, so Wiped is raised once for each EnableSmear.
    _clicked = _smearCream = false;
    Wiped();
}

void CreamOnHand::OnPointerDown(PointerEvent&) {
    if (!_smearCream) return;
    _clicked = true;
    // The blob is visible only until the first press, which swaps it for the smear. Later presses
    // just resume the fading.
    if (!_creamVisibleOnMask->IsActiveSelf()) return;
    _soundService->Play(kRubbingSound);
    _hand->SetAnimation(HandAnimation::Idle_reaction);
    _creamVisibleOnMask->SetActive(false);
    _creamSmear->Owner()->SetActive(true);
    _liquidExplosion->Play();
}

void CreamOnHand::EnableSilhuette() {
    _collider->SetEnabled(true);
    _silhuette->Owner()->SetActive(true);
    tween::Tint(_silhuette, _lightGrey, kFlashSeconds).SetLoops(-1, LoopType::Yoyo);
    // The fading starts from this value; EnableSmear resets only the alpha that is drawn.
    _currentAlpha = 1.f;
}

void CreamOnHand::DisableSilhuette() {
    // The flashing loops without end, so it has to be killed here. The collider stays on.
    tween::Kill(_silhuette);
    _silhuette->Owner()->SetActive(false);
}

void CreamOnHand::EnableSmear() {
    _smearCream = true;
    _creamSmear->SetEnabled(true);
    _creamSmear->Owner()->SetActive(true);
    _creamSmear->color.a = 1.f;
}
