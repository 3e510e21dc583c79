#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    /// In the object's own space, flips included; empty without a sprite.
    Rect LocalBounds() const;
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    SpritePtr sprite;
    Color color;
    bool flipX = false, flipY = false;
    /// A size in world units other than the sprite's own. The sprite is sliced by its borders to fill it, or repeated
    /// when `tiled`.
    std::optional<Vec2> size;
    bool tiled = false;

private:
    Rect UnflippedRect() const;
};

/// The shape that confines renderers with a mask interaction: all those in its sorting group, or in the scene when it
/// is in none. It is not seen itself.
class SpriteMask : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    bool Reaches(int order) const { return !range || (order > range->x && order <= range->y); }

    SpritePtr sprite;
    float alphaCutoff = 0.5f;
    /// When set, it only masks sorting orders above the first number, up to and including the second.
    std::optional<Vec2i> range;
};

}  // namespace engine
