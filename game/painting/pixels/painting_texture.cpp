/*
 * Edits the sprite's texture in place, one brush circle per call. A stroke passes BeginStroke,
 * which places the brush in texture pixels, and then Brush, which hands each pixel to the visitor
 * of that way of working. Cleaning and revealing count pixels against a total gathered beforehand;
 * at the _percent share of it, Finish blocks further strokes and raises textureFinished.
 * ResetCountPixels opens the way for a new round.
 */
#include "game/painting/pixels/painting_texture.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(PaintingTexture);

namespace {

/// The total taken for a stored picture that is not counted.
constexpr int kUncountedPixels = 204384;

}  // namespace

void PaintingTexture::Describe(Fields& fields) {
    fields.Optional("_radius", _radius);
    fields.Optional("_paintColor", _paintColor);
    fields.Optional("_percent", _percent);
}

void PaintingTexture::Awake() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
}

void PaintingTexture::StartTexture() {
    const Sprite& sprite = *_spriteRenderer->sprite;
    const Vec2 centre(Owner()->Position());
    // For a centred pivot at pixel 256, 80 pixels per unit and a world scale of 2, the reach is
    // 6.4 units, so the sprite spans 12.8 units around its object.
    const Vec2 reach = sprite.Pivot() / sprite.PixelsPerUnit() * Vec2(Owner()->WorldScale());
    _left = centre.x - reach.x;
    _right = centre.x + reach.x;
    _bottom = centre.y - reach.y;
    _top = centre.y + reach.y;
}

void PaintingTexture::Adopt(TexturePtr texture) {
    _texture = std::move(texture);
    // Strokes turn x and y into an index with this size, so it must change together with the
    // texture.
    _size = {_texture->Width(), _texture->Height()};
}

void PaintingTexture::CreateNewTexture() {
    Adopt(_spriteRenderer->sprite->GetTexture());
    _texture->Apply();
    _textureCreated = true;
}

void PaintingTexture::CreateNewTexture(SpritePtr example) {
    if (!example) example = _spriteRenderer->sprite;
    // The renderer gets the copy first, so that the overload called next adopts the copy and
    // leaves the example's own texture unpainted.
    _spriteRenderer->sprite = Sprite::Create(example->GetTexture()->Copy(), {0.5f, 0.5f}, example->PixelsPerUnit());
    CreateNewTexture();
}

void PaintingTexture::SetTextureFromSprite(const Sprite& target) {
    Adopt(_spriteRenderer->sprite->GetTexture());
    _texture->SetPixels(target.GetTexture()->GetPixels());
    _texture->Apply();
}

void PaintingTexture::SetTextureTransparent() {
    CreateNewTexture();
    ClearAllTexture();
}

void PaintingTexture::ClearAllTexture() {
    // The brush colour is cleared too, so a colour chosen earlier has to be set again before
    // painting.
    _paintColor = Color::Clear();
    _texture->Fill(_paintColor);
    _texture->Apply();
}

void PaintingTexture::ColoredAllTexture() {
    // Does nothing once the work is finished, so it must be called before Finish, as
    // ChangeTextureForPainting does.
    if (_finishPaintPercent || masColors.empty()) return;
    _texture->SetPixels(masColors);
    _texture->Apply();
}

void PaintingTexture::InitOneDimensionMasColors(int width, int height) {
    masColors.assign(static_cast<size_t>(width) * height, Color::Clear());
    masColorsPainted = masColors;
}

void PaintingTexture::ResetCountPixels() {
    // Without a stored picture, revealing strokes and ColoredAllTexture do nothing until another
    // one is set.
    masColors.clear();
    _finishPaintPercent = false;
    _countResultPixels = _currentPixels = 0;
}

void PaintingTexture::LogTotal() const {
    Log::Info(fmt::format("Pixels in mas - {}", _countResultPixels));
}

void PaintingTexture::PixelsCounting() {
    _countResultPixels += Painting::CountVisiblePixels(*_texture);
    LogTotal();
}

void PaintingTexture::SetColorMasParametrs(SpritePtr target, bool toCountResultPixels) {
    const Texture& picture = *(target ? target : _spriteRenderer->sprite)->GetTexture();
    _countResultPixels =
        toCountResultPixels ? _countResultPixels + Painting::CountVisiblePixels(picture) : kUncountedPixels;
    // Called for its other effect: it empties the record of revealed pixels at the new size. The
    // clear colours it puts into masColors are replaced on the next line.
    InitOneDimensionMasColors(picture.Width(), picture.Height());
    masColors = picture.GetPixels();
    LogTotal();
}

// The colour argument is not used. Transparent pixels become white but keep alpha 0, so they still
// do not count as visible.
void PaintingTexture::FillMasParametrsByColor(SpritePtr target, Color) {
    SetColorMasParametrs(std::move(target), true);
    for (Color& color : masColors)
        if (!CheckIfIsNotTransparentPixel(color)) color = Color::White().WithAlpha(0);
}

bool PaintingTexture::ChekIfEnotherPixel(Color color) const {
    return !Painting::SameColor(color, _paintColor);
}

bool PaintingTexture::ChekColorOfPixel(Color color) const {
    return CheckIfIsNotTransparentPixel(color) && ChekIfEnotherPixel(color);
}

// Compares with _paintColor, so the caller must first set that to the colour stored for this
// pixel.
bool PaintingTexture::ChekIfPixelPainted(int x, int y) const {
    return Painting::SameColor(masColorsPainted.at(x + y * _size.x), _paintColor);
}

bool PaintingTexture::PlaceBrush(Vec2 world) {
    _x = Painting::PixelAt(world.x, _left, _right, _size.x);
    _y = Painting::PixelAt(world.y, _bottom, _top, _size.y);
    // The centre may lie a little off the left or bottom edge: with radius 10, pixel -5 still
    // paints columns 0 to 4, while -6 is refused.
    if (_x < -(_radius / 2) || _y < -(_radius / 2) || _x > _size.x || _y > _size.y) return false;
    _startX = std::max(_x - _radius, 0);
    _startY = std::max(_y - _radius, 0);
    _finishX = std::min(_x + _radius, _size.x);
    _finishY = std::min(_y + _radius, _size.y);
    // An empty square is refused, which also rules out radius 0 and with it a division by zero in
    // Brush.
    return _startX < _finishX && _startY < _finishY;
}

bool PaintingTexture::BeginStroke(Vec2 world) {
    if (!_textureCreated) {
        Log::Error("PAINTING_TEXTURE Main texture is not created!!! Set style!!!");
        return false;
    }
    return !_finishPaintPercent && PlaceBrush(world);
}

template <class Visit>
void PaintingTexture::Brush(Visit visit) {
    // A handler may give the painter another picture in mid-stroke.
    const TexturePtr texture = _texture;
    Pixel* pixels = texture->EditPixels().data();
    const auto square = [](int length) { return static_cast<float>(length * length); };
    const float radiusSquared = square(_radius);
    bool goOn = true, changed = false;
    for (int i = _startX; goOn && i < _finishX; ++i) {
        for (int j = _startY; goOn && j < _finishY; ++j) {
            // Keeps the circle within the square: with radius 5, an offset of 3 and 3 gives 0.72
            // and is painted, 4 and 4 gives 1.28 and is skipped.
            if (square(i - _x) / radiusSquared + square(j - _y) / radiusSquared > 1) continue;
            Pixel& pixel = pixels[i + j * texture->Width()];
            const Pixel before = pixel;
            goOn = visit(pixel, i, j);
            changed = changed || pixel != before;
        }
    }
    // Applied once for the whole brush, and not at all if no pixel changed.
    if (changed) texture->Apply();
}

bool PaintingTexture::CountReachesThreshold() {
    textureProcess();
    ++_currentPixels;
    // With _percent 0.5 and a total of 1000, the 500th pixel reaches the threshold. With a total
    // of 0 the first one does.
    if (_percent * static_cast<float>(_countResultPixels) > static_cast<float>(_currentPixels)) return false;
    Log::Info("PAINT FROM TRANSPARENT FINISHED!!!");
    return true;
}

void PaintingTexture::Finish() {
    // Set before the event, so a handler that calls ResetCountPixels is not overruled afterwards.
    _finishPaintPercent = true;
    textureFinished();
}

void PaintingTexture::ChangeTexture(Vec2 world) {
    if (!BeginStroke(world)) return;
    Brush([this](Pixel& pixel, int, int) {
        // Transparent pixels are left alone, so the paint stays within the visible shape.
        if (!ChekColorOfPixel(pixel.ToColor())) return true;
        textureProcess();
        pixel = Pixel::From(_paintColor);
        return true;
    });
}

void PaintingTexture::ChangeTextureForCleaning(Vec2 world) {
    if (!BeginStroke(world)) return;
    Brush([this, cleaned = Pixel::From(_paintColor)](Pixel& pixel, int, int) {
        if (pixel.a == 0) return true;
        if (ChekIfEnotherPixel(pixel.ToColor())) {
            if (CountReachesThreshold()) {
                Finish();
                // Wipes what the sponge has not reached, so no specks remain once the share is
                // met.
                ClearAllTexture();
                return false;
            }
            if (_currentPixels >= _countResultPixels) return false;
        }
        pixel = cleaned;
        return true;
    });
}

void PaintingTexture::ChangeTextureForPainting(Vec2 world) {
    // The stored picture is read with the texture's indices, so both need the same number of
    // pixels.
    if (!BeginStroke(world) || std::ssize(masColors) != _size.x * _size.y) return;
    bool anyVisible = false;
    for (int j = _startY; j < _finishY && !anyVisible; ++j)
        anyVisible = std::any_of(masColors.begin() + _startX + j * _size.x, masColors.begin() + _finishX + j * _size.x,
                                 CheckIfIsNotTransparentPixel);
    if (!anyVisible) return;

    Brush([this](Pixel& pixel, int i, int j) {
        // Must come before ChekIfPixelPainted, which compares with _paintColor. The brush is left
        // with the colour of the last pixel visited.
        _paintColor = masColors.at(i + j * _size.x);
        pixel = Pixel::From(_paintColor);
        if (ChekIfPixelPainted(i, j) || !CheckIfIsNotTransparentPixel(_paintColor)) return true;
        // Marks the pixel as revealed, so that passing over it again does not count it twice.
        masColorsPainted[i + j * _size.x] = _paintColor;
        if (!CountReachesThreshold()) return _currentPixels < _countResultPixels;
        // Fills in the rest of the picture, and must precede Finish, whose flag would turn this
        // call into nothing.
        ColoredAllTexture();
        Finish();
        return false;
    });
}

Color PaintingTexture::GetColor(Vec2 world) {
    // Samples the lower corner of the brush's square and not its centre: with radius 1 and the
    // brush on column 10, it reads column 9. PlaceBrush guarantees that this corner lies inside
    // the texture.
    return _texture && PlaceBrush(world) ? _texture->GetPixel(_startX, _startY).WithAlpha(1) : Color::Clear();
}
