/*
 * Wears away a sprite's mask under a moving point and reports when enough of it is gone. World
 * points pass through ToMask to become mask pixels, Step decides whether a point earns a mark, and
 * DrawPoint lowers the alpha and counts the pixels that reach zero. Initialize has to run first,
 * since it makes the mask and measures the sprite's edges. PaintingAlpha feeds all this from the
 * brush's static events and lets points through only while _isEnable is set; on finishing it drops
 * its mask and needs Initialize again.
 */
#include "game/painting/cream/painting_alpha.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/audio_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;
using GameHelpers::Brush;

ENGINE_COMPONENT(PaintingAlphaBase);
ENGINE_COMPONENT(PaintingAlpha);

namespace {

/// The surface's turn is undone with this for pi.
constexpr float kRoughPi = 3.14f;

}  // namespace

void PaintingAlphaBase::Describe(Fields& fields) {
    fields.Optional("_paintingRadius", _paintingRadius);
    fields.Optional("_fullPaintingRadiusPercent", _fullPaintingRadiusPercent);
    fields.Optional("_alfaPercentForFinish", _alfaPercentForFinish);
    fields.Optional("_startImageAlfa", _startImageAlfa);
    fields.Optional("_textureSize", _textureSize);
    fields.Optional("_isAutoStart", _isAutoStart);
    fields.Optional("OnPaintingFinished", OnPaintingFinished);
    fields.Optional("OnPainting", OnPainting);
    fields.Method("Initialize", this, &PaintingAlphaBase::Initialize);
}

void PaintingAlphaBase::Initialize() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _fullPaintingRadius = _fullPaintingRadiusPercent * static_cast<float>(_paintingRadius);
    if (_isAutoStart) _isEnable = true;

    _texture = std::make_shared<Texture>(_textureSize, _textureSize, Color::White().WithAlpha(_startImageAlfa));
    _countPixels = _textureSize * _textureSize;
    _spriteRenderer->OwnMaterial().maskTexture = _texture;

    // These are the edges of the sprite as if it were not turned, taken once. If the owner moves
    // or changes scale afterwards, they no longer fit until the next Initialize.
    const Rect& picture = _spriteRenderer->sprite->LocalRect();
    const Vec2 position(Owner()->Position()), scale(Owner()->WorldScale());
    _left = position.x + picture.Min().x * scale.x;
    _right = position.x + picture.Max().x * scale.x;
    _bottom = position.y + picture.Min().y * scale.y;
    _top = position.y + picture.Max().y * scale.y;
}

// Zeroes the count of cleared pixels, which Initialize leaves alone, so the next mask counts from
// nothing. The material is not touched and keeps the mask it was given.
void PaintingAlphaBase::ResetTexture() {
    _spriteRenderer = nullptr;
    _texture = nullptr;
    _currentMouseClickPosition = _previousMouseClickPosition = _targetPosition = {};
    _left = _right = _top = _bottom = _fullPaintingRadius = 0;
    _currentCountPixels = _countPixels = 0;
    _isEnable = _isFirstPaint = false;
}

// The stored edges describe an upright sprite, so the point is first turned back about the owner's
// position. The result may lie outside the mask, which Step checks.
Vec2 PaintingAlphaBase::ToMask(Vec2 world) const {
    const Vec3 position = Owner()->Position();
    const Quat unturn = Euler({0, 0, -Owner()->EulerAngles().z * kRoughPi / kPi});
    const Vec3 upright = position + unturn * Vec3(world - Vec2(position), 0);
    return Vec2(Painting::PixelAt(upright.x, _left, _right, _textureSize),
                Painting::PixelAt(upright.y, _bottom, _top, _textureSize));
}

void PaintingAlphaBase::InitializePainting(Vec2 target) {
    _targetPosition = target;
    // Makes the previous and current points equal, which Step takes for a resting brush, so a
    // touch can leave a mark before the finger moves.
    _previousMouseClickPosition = ToMask(target);
    Step();
}

void PaintingAlphaBase::UpdateTexture(Vec2 target) {
    _previousMouseClickPosition = _currentMouseClickPosition;
    _targetPosition = target;
    Step();
    // On the stroke that completes the surface, OnPaintingFinished has already been raised from
    // within Step.
    OnPainting();
}

void PaintingAlphaBase::Step() {
    const Vec2 from = _previousMouseClickPosition, to = _currentMouseClickPosition = ToMask(_targetPosition);
    // With the default radius of 30 and mask size of 110, centres from -30 to 140 are in reach, so
    // a brush just off the edge still wears the border.
    const Rect reach = Rect::FromMinMax(Vec2(-_paintingRadius), Vec2(_textureSize + _paintingRadius));
    // The current point is stored even when this returns, ready to be the next call's previous
    // one. A previous point of exactly zero counts as no point yet.
    if (!_texture || !reach.Contains(to) || from == Vec2(0)) return;
    const bool resting = from == to;
    // The first resting point draws and raises the flag; further ones return here until a move
    // lowers it.
    if (std::exchange(_isFirstPaint, resting) && resting) return;
    DrawPoint(to);
}

void PaintingAlphaBase::DrawPoint(Vec2 centre) {
    Log::Info("draw");
    const auto radius = static_cast<float>(_paintingRadius);
    const Vec2i first = glm::max(Vec2i(centre) - _paintingRadius, 0);
    const Vec2i end = glm::min(Vec2i(centre) + _paintingRadius, _textureSize);
    const auto pixels = _texture->EditPixels();
    for (int x = first.x; x < end.x; ++x) {
        for (int y = first.y; y < end.y; ++y) {
            Pixel& pixel = pixels[x + y * _textureSize];
            const float distance = glm::distance(Vec2(x, y), centre);
            // Pixels already at zero are passed over, so none is counted twice.
            if (pixel.a == 0 || distance > radius) continue;
            // With a radius of 30 and a core of 15, distance 15 gives 0, 24 gives 0.6 and 30 gives
            // 1. If the core fills the whole radius, farther pixels were skipped above and the
            // division by zero is not reached.
            const float rim =
                distance <= _fullPaintingRadius ? 0 : (distance - _fullPaintingRadius) / (radius - _fullPaintingRadius);
            // Taking the minimum keeps the soft rim of a later mark from restoring what an earlier
            // one wore away.
            pixel.a = std::min(pixel.a, Pixel::From(Color::White().WithAlpha(rim)).a);
            if (pixel.a == 0) ++_currentCountPixels;
        }
    }
    _texture->Apply();
    // By default 0.4 of 110 * 110 is 4840, and the 4841st cleared pixel finishes. This stays last
    // because PaintingAlpha's override drops the texture.
    if (_alfaPercentForFinish * static_cast<float>(_countPixels) < static_cast<float>(_currentCountPixels))
        PaintingFinish();
}

void PaintingAlphaBase::PaintingFinish() {
    _isEnable = false;
    if (_texture) {
        _currentCountPixels += Painting::CountVisiblePixels(*_texture);
        _texture->Fill(Color::White().WithAlpha(0));
        _texture->Apply();
    }
    OnPaintingFinished();
}

void PaintingAlpha::Describe(Fields& fields) {
    PaintingAlphaBase::Describe(fields);
    fields.Required("_collider2D", _collider2D);
    fields.Required("_paintingSound", _paintingSound);
}

void PaintingAlpha::Subscribe() {
    Brush::OnStartBrushDrag += {this, &PaintingAlpha::Activate};
    Brush::OnStartLanternCollision += {this, &PaintingAlpha::StartPainting};
    Brush::OnSpreadingCream += {this, &PaintingAlpha::UpdatePainting};
    Brush::OnEndBrushDrag += {this, &PaintingAlpha::Deactivate};
}

void PaintingAlpha::Unsubscribe() {
    Brush::OnStartBrushDrag -= {this, &PaintingAlpha::Activate};
    Brush::OnStartLanternCollision -= {this, &PaintingAlpha::StartPainting};
    Brush::OnSpreadingCream -= {this, &PaintingAlpha::UpdatePainting};
    Brush::OnEndBrushDrag -= {this, &PaintingAlpha::Deactivate};
}

void PaintingAlpha::SetSprite(SpritePtr sprite) {
    GetComponent<SpriteRenderer>()->sprite = std::move(sprite);
}

void PaintingAlpha::Activate() {
    if (!_isEnable) return;
    AudioController::PlaySound(_paintingSound, StreamGroup::FX, 1.f, true);
    _collider2D->SetEnabled(true);
}

// Does not ask for _isEnable, which is already false when PaintingFinish calls this.
void PaintingAlpha::Deactivate() {
    AudioController::StopSound(_paintingSound->Name());
    _collider2D->SetEnabled(false);
}

void PaintingAlpha::StartPainting(Ref<Brush> brush) {
    InitializePainting(Vec2(brush->PaintPosition()));
}

void PaintingAlpha::UpdatePainting(Ref<Brush> brush) {
    UpdateTexture(Vec2(brush->PaintPosition()));
}

void PaintingAlpha::InitializePainting(Vec2 target) {
    if (_isEnable) PaintingAlphaBase::InitializePainting(target);
}

void PaintingAlpha::UpdateTexture(Vec2 target) {
    if (_isEnable) PaintingAlphaBase::UpdateTexture(target);
}

// Listeners to OnPaintingFinished run inside the first call, so a mask they made here with
// Initialize would be dropped by ResetTexture.
void PaintingAlpha::PaintingFinish() {
    PaintingAlphaBase::PaintingFinish();
    Deactivate();
    ResetTexture();
}
