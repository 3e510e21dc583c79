#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Words on a canvas, in the game's ink unless told otherwise. Touches go through it.
class Text : public Graphic {
public:
    Text();
    void Describe(Fields& fields) override;
    Vec2 PreferredSize() const override;
    void Draw(DrawList& list, const Rect& rect, Color color) const override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// With best fit, `style.size` is the largest size.
    TextStyle style;
    float outline = 0.f;
    Color outlineColor;

private:
    const TextLayout& LaidOutIn(const Rect& rect) const;

    std::string _text;
    mutable TextLayout _layout;
};

}  // namespace engine
