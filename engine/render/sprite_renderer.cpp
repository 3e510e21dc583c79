/*
 * Draws sprites and mask shapes into a draw list, placed by the transform of their object. Flips
 * go into the transform when drawing but into the rectangle when measuring, so the two must be
 * kept in step.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"

ENGINE_COMPONENT(engine::SpriteRenderer);
ENGINE_COMPONENT(engine::SpriteMask);

namespace engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("color", color);
    fields.Optional("alpha", color.a);
    fields.Optional("flipX", flipX);
    fields.Optional("flipY", flipY);
    fields.Optional("size", size);
    fields.Optional("tiled", tiled);
}

Rect SpriteRenderer::UnflippedRect() const {
    if (!size) return sprite->LocalRect();
    // The pivot keeps its share of the sprite at any size: pivot (25, 50) in a 100 x 100 sprite,
    // at size (4, 2), puts the corner at (-1, -1).
    const Vec2 corner = -*size * sprite->Pivot() / sprite->PixelSize();
    return Rect::FromMinMax(corner, corner + *size);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    Rect rect = UnflippedRect();
    // Mirrors about the pivot: a span from -1 to 3 becomes -3 to 1.
    if (flipX) rect.x = -rect.x - rect.width;
    if (flipY) rect.y = -rect.y - rect.height;
    return rect;
}

Rect SpriteRenderer::Bounds() const {
    return Owner()->LocalToWorld().Bounds(LocalBounds());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (flipX || flipY) {
        // Negating an axis mirrors about the pivot, so the quads below must use the unflipped
        // rectangle or the flip would be undone in the measure.
        Affine mirrored = Owner()->LocalToWorld();
        if (flipX) mirrored.x = -mirrored.x;
        if (flipY) mirrored.y = -mirrored.y;
        list.SetTransform(mirrored);
    }
    if (!size)
        list.AddQuad(sprite->GetTexture().get(), sprite->LocalRect(), color);
    else if (tiled)
        list.AddTiled(*sprite, UnflippedRect(), color, 1);
    else
        list.AddSliced(*sprite, UnflippedRect(), color, 1);
}

void SpriteMask::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("cutoff", alphaCutoff);
    fields.Optional("range", range);
}

void SpriteMask::Draw(DrawList& list) {
    list.SetMaskCutoff(alphaCutoff);
    if (sprite) list.AddQuad(sprite->GetTexture().get(), sprite->LocalRect(), Color::White());
}

}  // namespace engine
