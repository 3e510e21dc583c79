#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

/// A text in the world, in a box centred on its object. Sizes are in world units.
class TextRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    std::string text;
    TextStyle style{.size = 0.5f, .minSize = 0.1f, .maxSize = 0.5f};
    /// With no width, lines are not wrapped.
    Vec2 box{};
    Color color = Color::Hex(0x4A3347);
    float outlineWidth = 0;
    Color outlineColor;

private:
    const TextLayout& Layout() const;

    mutable TextLayout _layout;
};

}  // namespace engine
