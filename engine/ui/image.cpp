/*
 * Turns a sprite, or a plain color when there is none, into quads, sliced or tiled borders and
 * partial fills on a draw list. Draw asks ResolvedType which way applies and leaves fills to
 * DrawFilled. Measuring and drawing both go through the virtual activeSprite(), so a subclass that
 * swaps the sprite changes both together.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

ENGINE_COMPONENT(engine::Image);

namespace engine {
namespace {

constexpr float kCanvasUnitsPerSpriteUnit = Sprite::kDefaultPixelsPerUnit;

// The smaller ratio wins, so the whole shape fits: a 50 by 50 shape in a 200 by 100 room scales by
// min(4, 2) = 2 to 100 by 100, centered. Both sides of the shape are divisors and must not be
// zero.
Rect FitInside(const Rect& room, Vec2 shape) {
    return Rect::FromCenter(room.Center(), shape * std::min(room.width / shape.x, room.height / shape.y));
}

/// Where a ray from the middle of the unit square leaves it; the angle runs clockwise from the top.
Vec2 EdgePoint(float degrees) {
    const Vec2 way{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
    // Dividing by the larger component stretches the direction until it touches the square: 90
    // degrees gives (1, 0.5) and 45 degrees the corner (1, 1).
    return 0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y));
}

float StartAngle(Image::Origin origin) {
    switch (origin) {
        case Image::Origin::Right:
            return 90.f;
        case Image::Origin::Bottom:
            return 180.f;
        case Image::Origin::Left:
            return 270.f;
        default:
            return 0.f;
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("type", type);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("fillOrigin", fillOrigin);
    fields.Optional("clockwise", clockwise);
    fields.Optional("preserveAspect", preserveAspect);
    fields.Optional("borderScale", borderScale);
    fields.Method("SetFillAmount", this, &Image::SetFillAmount);
    fields.Method("SetSprite", this, &Image::SetSprite);
}

std::optional<Vec2> Image::NativeSize() const {
    if (!activeSprite()) return std::nullopt;
    return activeSprite()->Size() * kCanvasUnitsPerSpriteUnit;
}

void Image::SetNativeSize() {
    if (const auto size = NativeSize()) GetRectTransform()->SetSize(*size);
}

Image::Type Image::ResolvedType() const {
    // Tested before the sprite because a fill also works on a plain rectangle. Sliced and Tiled
    // must come after that test, since Draw dereferences the sprite for them.
    if (type == Type::Filled || (type == Type::Auto && fill != Fill::None)) return Type::Filled;
    if (!activeSprite()) return Type::Simple;
    if (type != Type::Auto) return type;
    const Sprite::Borders& borders = activeSprite()->GetBorders();
    return borders.left + borders.top + borders.right + borders.bottom > 0.f ? Type::Sliced : Type::Simple;
}

void Image::Draw(DrawList& list, const Rect& rect, Color color) const {
    // Only simple and filled pictures keep the aspect; sliced and tiled ones cover the whole
    // rectangle.
    const Rect fitted = activeSprite() && preserveAspect ? FitInside(rect, activeSprite()->Size()) : rect;
    switch (ResolvedType()) {
        case Type::Sliced:
            list.AddSliced(*activeSprite(), rect, color, kCanvasUnitsPerSpriteUnit * borderScale);
            break;
        case Type::Tiled:
            list.AddTiled(*activeSprite(), rect, color, kCanvasUnitsPerSpriteUnit * borderScale);
            break;
        case Type::Filled:
            DrawFilled(list, fitted, color);
            break;
        default:
            list.AddQuad(activeSprite() ? activeSprite()->GetTexture().get() : nullptr, fitted, color);
            break;
    }
}

void Image::DrawFilled(DrawList& list, const Rect& rect, Color color) const {
    const Texture* texture = activeSprite() ? activeSprite()->GetTexture().get() : nullptr;
    // A value that Describe puts straight into the field has not passed through the clamp in
    // SetFillAmount.
    const float amount = Clamp01(_fillAmount);
    const auto place = [&rect](Vec2 uv) { return rect.Min() + rect.Size() * uv; };

    if (fill == Fill::Radial) {
        // Slices of an eighth never cross a corner.
        constexpr float kSlice = 45.f;
        // An amount of 0.3 sweeps 108 degrees, in slices of 45, 45 and 18. Starts are multiples of
        // 90, so the square's corners fall on slice boundaries.
        const float start = StartAngle(fillOrigin), way = clockwise ? 1.f : -1.f, sweep = amount * 360.f;
        const auto vertex = [&](Vec2 uv) { return Vertex{place(uv), uv, Pixel::From(color)}; };
        for (float done = 0.f; done < sweep; done += kSlice) {
            const Vertex slice[] = {vertex(Vec2(0.5f)), vertex(EdgePoint(start + way * done)),
                                    vertex(EdgePoint(start + way * std::min(done + kSlice, sweep)))};
            list.AddTriangles(texture, slice);
        }
        return;
    }

    // The picture is cropped rather than squeezed: an amount of 0.25 from the right shows uv x
    // from 0.75 to 1. Fill::None under an explicit Filled type is treated as horizontal.
    const Rect uv = fill == Fill::Vertical ? Rect{0.f, fillOrigin == Origin::Top ? 1.f - amount : 0.f, 1.f, amount}
                                           : Rect{fillOrigin == Origin::Right ? 1.f - amount : 0.f, 0.f, amount, 1.f};
    const Rect shown = Rect::FromMinMax(place(uv.Min()), place(uv.Max()));
    if (activeSprite() && activeSprite()->GetBorders().left > 0.f) {
        // A sliced bar keeps its round ends.
        if (amount > 0.f) list.AddSliced(*activeSprite(), shown, color, kCanvasUnitsPerSpriteUnit * borderScale);
    } else {
        list.AddQuad(texture, shown, color, uv);
    }
}

}  // namespace engine
