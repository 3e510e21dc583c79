/*
 * Rubs holes into a copy of the wrapping picture and removes the rest once the torn share is large
 * enough. Initialize maps the collider's area to the picture and has to run before presses count.
 * PlaceBrush then sets a square around the finger, Tear clears the round spot inside it and, on a
 * drag but not on a press, CheckCompletion compares the counts.
 */
#include "game/painting/gift/gift_unpacking_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/audio_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(Grolf::UnpackingGifts::GiftUnpackingController);

namespace Grolf::UnpackingGifts {

void GiftUnpackingController::Describe(Fields& fields) {
    fields.Required("_boxSprite", _boxSprite);
    fields.Optional("_radius", _radius);
    fields.Optional("_percent", _percent);
    fields.Required("_collider2D", _collider2D);
    fields.Required("_unpackEffect", _unpackEffect);
    fields.Required("_removePaperSound", _removePaperSound);
    fields.Optional("_hint", _hint);
    fields.Optional("OnComplete", OnComplete);
    fields.Method("Initialize", this, &GiftUnpackingController::Initialize);
    fields.Method("SetLayer", this, &GiftUnpackingController::SetLayer);
}

void GiftUnpackingController::Initialize() {
    const Rect area =
        Rect::FromCenter(_collider2D->Bounds().Center(), _collider2D->Size() * Vec2(Owner()->LocalScale()));
    _left = area.Min().x;
    _right = area.Max().x;
    _bot = area.Min().y;
    _top = area.Max().y;

    _exampleTexture = _boxSprite->sprite->GetTexture();
    // Tearing goes into the copy, so the picture itself stays whole for PlaceBrush to consult.
    _texture = _exampleTexture->Copy();
    _size = {_texture->Width(), _texture->Height()};
    _boxSprite->sprite = Sprite::Create(_texture);
    _countResultPixels += Painting::CountVisiblePixels(*_texture);

    _collider2D->SetEnabled(true);
    _isActive = true;
    if (_hint) _hint->SetActive(true);
}

// The id is added to the present order, so repeated calls add up.
void GiftUnpackingController::SetLayer(int id) {
    _boxSprite->sortingOrder += id;
}

void GiftUnpackingController::OnColliderDown() {
    if (!_isActive) return;
    if (_hint) _hint->SetActive(false);
    AudioController::PlaySound(_removePaperSound, StreamGroup::FX, 1.f, true);
    if (!PlaceBrush()) return;
    _unpackEffect->Owner()->SetActive(true);
    Tear();
}

void GiftUnpackingController::OnColliderDrag() {
    if (!_isActive || !PlaceBrush()) return;
    Tear();
    CheckCompletion();
}

// Does not ask for _isActive, so a release after completion still stops the sound and the effect.
// The hint returns only while there is paper left to rub.
void GiftUnpackingController::OnColliderUp() {
    AudioController::StopSound(_removePaperSound->Name());
    _unpackEffect->Owner()->SetActive(false);
    if (_hint) _hint->SetActive(_isActive);
}

bool GiftUnpackingController::PlaceBrush() {
    _mousePosition = Camera::Main()->PointerInWorld();
    _x = std::clamp(Painting::PixelAt(_mousePosition.x, _left, _right, _size.x), 0, _size.x - 1);
    _y = std::clamp(Painting::PixelAt(_mousePosition.y, _bot, _top, _size.y), 0, _size.y - 1);
    _startX = std::max(_x - _radius, 0);
    _startY = std::max(_y - _radius, 0);
    // The finish is exclusive: with a radius of 10 and the finger at pixel 50 of a wide picture,
    // the loops run from 40 to 59.
    _finishX = _x + _radius > _size.x ? _size.x - 1 : _x + _radius;
    _finishY = _y + _radius > _size.y ? _size.y - 1 : _y + _radius;

    // Looks at the picture as it was, so a finger crossing a hole still counts as on the paper.
    // The whole square is searched, not just the round spot.
    for (int j = _startY; j < _finishY; ++j)
        for (int i = _startX; i < _finishX; ++i)
            if (ChekColorOfPixel(_exampleTexture->GetPixel(i, j))) return true;
    return false;
}

void GiftUnpackingController::Tear() {
    Pixel* paper = _texture->EditPixels().data();
    const int tornBefore = _currentResultPixels;
    Pixel scrap;
    for (int i = _startX; i < _finishX; ++i) {
        for (int j = _startY; j < _finishY; ++j) {
            Pixel& pixel = paper[i + j * _size.x];
            // Compared as squares: with a radius of 10, an offset of (6, 8) gives 100 and tears,
            // while (8, 7) gives 113 and stays.
            if (pixel.a == 0 || (i - _x) * (i - _x) + (j - _y) * (j - _y) > _radius * _radius) continue;
            scrap = pixel;
            pixel = {};
            ++_currentResultPixels;
        }
    }
    // With nothing torn there is no scrap to take a colour from, so the effect keeps its last
    // colour and place.
    if (_currentResultPixels == tornBefore) return;
    _texture->Apply();
    _unpackEffect->startColor = scrap.ToColor();
    _unpackEffect->Owner()->SetPosition({_mousePosition, 0});
}

void GiftUnpackingController::CheckCompletion() {
    // With 4000 visible pixels and _percent at 50, the 2000th torn pixel is enough, since equality
    // passes.
    _percentExecution = static_cast<float>(_currentResultPixels) / static_cast<float>(_countResultPixels) * 100;
    if (_percent > _percentExecution) return;
    _collider2D->SetEnabled(false);
    _isActive = false;
    if (_hint) _hint->SetActive(false);
    _boxSprite->sprite = nullptr;
    OnComplete();
}

}  // namespace Grolf::UnpackingGifts
