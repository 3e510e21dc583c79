/*
 * Carries a brush under the finger and turns its movement into static events for whatever surfaces
 * listen. The tip's trigger callbacks set _isLanternCollision, and a drag reports spreading cream
 * only while that flag is up. The other flag, _isDrag, says that dragging is allowed, not that it
 * is going on: Show raises it, Hide lowers it, and the press callbacks return at once without it.
 */
#include "game/painting/cream/brush.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

ENGINE_COMPONENT(BrushCollisionController);
ENGINE_COMPONENT(GameHelpers::Brush);

namespace {

constexpr const char* kSurfaceTag = "Lantern";
constexpr float kShowVolume = 0.3f;

}  // namespace

void ColorData::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("sprite", sprite);
}

void BrushCollisionController::OnTriggerEnter(Collider& other) {
    if (other.Owner()->Tag() != kSurfaceTag) return;
    Log::Info(other.Owner()->Name());
    OnLanternCollision();
}

void BrushCollisionController::OnTriggerExit(Collider& other) {
    if (other.Owner()->Tag() == kSurfaceTag) OnExitCollision();
}

namespace GameHelpers {

void Brush::Describe(Fields& fields) {
    fields.Required("_paintSprite", _paintSprite);
    fields.Optional("_colors", _colors);
    fields.Required("_collisionController", _collisionController);
    fields.Required("_paintPosition", _paintPosition);
    fields.Required("_targetPosition", _targetPosition);
    fields.Optional("_duration", _duration);
    fields.Required("_takeDownSound", _takeDownSound);
    fields.Required("_takeUpSound", _takeUpSound);
    fields.Required("_paintingSound", _paintingSound);
    fields.Required("_showSound", _showSound);
    fields.Method("Show", this, &Brush::Show);
    fields.Method("SetPaint", this, &Brush::SetPaint);
}

// Hide glides back to the place recorded here, so the brush must stand at its resting place when
// it starts. Only x and y are kept.
void Brush::Start() {
    _cameraMain = Camera::Main();
    _defaultPosition = Vec2(Owner()->Position());
}

void Brush::Subscribe() {
    _collisionController->OnLanternCollision += {this, &Brush::BeginTouch};
    _collisionController->OnExitCollision += {this, &Brush::EndTouch};
}

void Brush::Unsubscribe() {
    _collisionController->OnLanternCollision -= {this, &Brush::BeginTouch};
    _collisionController->OnExitCollision -= {this, &Brush::EndTouch};
}

// The pointer gets the near clip plane as its depth, so a dragged brush leaves its usual z until
// OnColliderUp sets it back to 0.
void Brush::FollowFinger() {
    Owner()->SetPosition(_cameraMain->ScreenToWorldPoint({Input::PointerPosition(), _cameraMain->nearClipPlane}));
}

void Brush::OnColliderDown() {
    if (!_isDrag) return;
    AudioController::PlaySound(_takeDownSound);
    FollowFinger();
    OnStartBrushDrag();
}

void Brush::OnColliderDrag() {
    if (!_isDrag) return;
    FollowFinger();
    // Raised anew on each drag callback while the tip touches, so listeners receive the stroke as
    // separate points.
    if (_isLanternCollision) OnSpreadingCream(this);
}

void Brush::OnColliderUp() {
    if (!_isDrag) return;
    AudioController::PlaySound(_takeUpSound);
    Owner()->SetPosition({Vec2(Owner()->Position()), 0});
    OnEndBrushDrag();
}

void Brush::Show() {
    _isDrag = true;
    AudioController::PlaySound(_showSound, StreamGroup::FX, kShowVolume);
    tween::Move(Owner(), _targetPosition->Position(), _duration);
}

void Brush::Hide(Callback onHidden) {
    // Cleared before the glide starts, so a finger still on the brush can't pull it off its way
    // home.
    _isDrag = false;
    AudioController::PlaySound(_showSound, StreamGroup::FX, kShowVolume);
    tween::Move(Owner(), {_defaultPosition, 0}, _duration).OnComplete(std::move(onHidden));
}

// A type missing from _colors leaves the sprite as it was; if a type is listed twice, the later
// entry wins.
void Brush::SetPaint(ColorType type) {
    for (const ColorData& color : _colors)
        if (color.type == type) _paintSprite->sprite = color.sprite;
}

void Brush::BeginTouch() {
    _isLanternCollision = true;
    AudioController::PlaySound(_paintingSound, StreamGroup::FX, 1.f, true);
    OnStartLanternCollision(this);
}

void Brush::EndTouch() {
    // The sound is stopped by the clip's name, so this must be the clip that BeginTouch started.
    AudioController::StopSound(_paintingSound->Name(), StreamGroup::FX);
    _isLanternCollision = false;
}

}  // namespace GameHelpers
