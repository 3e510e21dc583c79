/*
 * Gives the face its reactions to the tools. Foam blobs switch on and off as tools touch them,
 * dabs of cream fade under a finger, and both report through events that the stages count. The
 * remaining types just hold references, so that tools and stages can find the parts.
 */
#include "game/salon/face/face_parts.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/salon/face/face_tools.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::FaceCare::Bubble);
ENGINE_COMPONENT(EyeTaget);
ENGINE_COMPONENT(Smear);
ENGINE_COMPONENT(CreamArea);
ENGINE_COMPONENT(DollFaceCare);

void Zelvaro::FaceCare::Bubble::Start() {
    SetVisible(false);
    StartRoutine(Breathe(Owner()->LocalScale().x, Owner()->LocalScale().y));
}

void Zelvaro::FaceCare::Bubble::OnTriggerEnter(Collider& other) {
    // A hidden blob answers to the loofah alone and a shown one to the towel alone, so the two
    // events alternate for each blob.
    const bool changes = _isActive ? bool(other.GetComponent<Towel>()) : bool(other.GetComponent<Loofah>());
    if (!changes) return;
    // Flipped before the event goes out, because TowelStage::Count asks IsActive from inside it.
    _isActive = !_isActive;
    SetVisible(_isActive);
    (_isActive ? OnActivateBubble : OnDeactivateBubble)();
}

void EyeTaget::Describe(Fields& fields) {
    fields.Required("_round", _round);
}

void Smear::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("_spriteRenderer", _spriteRenderer);
    fields.Optional("_targetColor", _targetColor);
    fields.Required("_finishSmearPS", _finishSmearPS);
    fields.Optional("_duration", _duration);
}

void Smear::OnBeginDrag(PointerEvent&) {
    if (!_isInteractive) return;
    if (_smear) {
        _smear.Play();
    } else {
        // Made on the first rub; letting go pauses it and the next rub plays it on. With the
        // default values it lasts (1 - 0.8) * 0.5, or 0.1 seconds of rubbing.
        _smear = tween::Tint(_spriteRenderer, _targetColor, (1.f - _targetColor.a) * _duration)
                     .OnComplete({this, &Smear::Finish});
    }
}

void Smear::Finish() {
    _finishSmearPS->Owner()->SetPosition(Owner()->Position());
    _finishSmearPS->Play();
    _spriteRenderer->color = _targetColor;
    // Closed to touch before the event, so a finished dab cannot be rubbed and counted again.
    SetInteractiveFalse();
    OnCompleteSmear();
}

void CreamArea::Describe(Fields& fields) {
    fields.Required("_smear", _smear);
}

void DollFaceCare::Describe(Fields& fields) {
    fields.Required("_bubbles", _bubbles);
    fields.Required("_faceMask", _faceMask);
    fields.Required("_leftEyeArea", _leftEyeArea);
    fields.Required("_rightEyeArea", _rightEyeArea);
    fields.Required("_characterAnimatorController", _characterAnimatorController);
    fields.Required("_creamAreas", _creamAreas);
    fields.Required("_smears", _smears);
}
