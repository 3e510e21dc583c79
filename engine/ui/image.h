#pragma once

#include "engine/base/enum.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// A sprite on a canvas, or without one a plain rectangle. A sprite's pixel is a canvas unit.
class Image : public Graphic {
public:
    /// Auto is Filled when there is a fill method, Sliced for a sprite with borders, and otherwise Simple.
    ENGINE_NESTED_ENUM(Type, Auto, Simple, Sliced, Tiled, Filled);
    ENGINE_NESTED_ENUM(Fill, None, Horizontal, Vertical, Radial);
    /// Auto is the left for a horizontal fill, the bottom for a vertical one and the top for a radial one.
    ENGINE_NESTED_ENUM(Origin, Auto, Left, Right, Top, Bottom);

    void Describe(Fields& fields) override;
    std::optional<Vec2> NativeSize() const override;
    void Draw(DrawList& list, const Rect& rect, Color color) const override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// What is drawn and measured.
    virtual const std::shared_ptr<Sprite>& activeSprite() const { return _sprite; }
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    Type type = Type::Auto;
    Fill fill = Fill::None;
    Origin fillOrigin = Origin::Auto;
    bool clockwise = true;
    bool preserveAspect = false;
    /// Scales the borders of a sliced picture and the tiles of a tiled one.
    float borderScale = 1.f;

private:
    Type ResolvedType() const;
    void DrawFilled(DrawList& list, const Rect& rect, Color color) const;

    std::shared_ptr<Sprite> _sprite;
    float _fillAmount = 1.f;
};

}  // namespace engine
