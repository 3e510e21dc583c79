#pragma once

#include <memory>
#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;
class Material;

/// Something drawn on a canvas within its object's rectangle, which is also where it takes touches.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Awake() override;

    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(Owner()); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// The size it has when nobody says otherwise.
    virtual std::optional<Vec2> NativeSize() const { return std::nullopt; }
    /// The size it would like to have in a layout.
    virtual Vec2 PreferredSize() const { return NativeSize().value_or(Vec2(0.f)); }
    /// In the object's space. `color` is its own, faded by the groups above it, or a shadow's.
    virtual void Draw(DrawList& list, const Rect& rect, Color color) const = 0;

    bool raycastTarget = true;
    /// How far beyond its rectangle it takes touches.
    float raycastPadding = 0.f;
    bool maskable = true;

protected:
    Color _color;

private:
    std::shared_ptr<Material> _material;
};

/// Draws a flat copy of the object's picture behind it.
class Shadow : public Component {
public:
    void Describe(Fields& fields) override;
    virtual std::vector<Vec2> Offsets() const;

    Color color = Color::Hex(0x4A3347, 0.25f);
    Vec2 distance{4.f, -4.f};
};

/// A shadow on every side.
class Outline : public Shadow {
public:
    std::vector<Vec2> Offsets() const override;
};

}  // namespace engine
