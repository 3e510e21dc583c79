/*
 * Lays a string out in a rectangle and draws it. Measuring and drawing both go through LaidOutIn
 * and share one layout object, so the reference it returns shows whichever rectangle was asked for
 * last.
 */
#include "engine/ui/text.h"

#include "engine/assets/fields.h"

ENGINE_COMPONENT(engine::Text);

namespace engine {

Text::Text() {
    _color = Color::Hex(0x4A3347);
    raycastTarget = false;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", style.size);
    fields.Optional("align", style.align);
    fields.Optional("bold", style.bold);
    fields.Optional("wrap", style.wrap);
    fields.Optional("rich", style.rich);
    fields.Optional("lineSpacing", style.lineSpacing);
    fields.Optional("bestFit", style.bestFit);
    fields.Optional("minSize", style.minSize);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Method("SetText", this, &Text::SetText);
}

const TextLayout& Text::LaidOutIn(const Rect& rect) const {
    TextStyle used = style;
    // Set on a copy: the size doubles as the upper limit, and a `maxSize` put into `style` by a
    // caller has no effect.
    used.maxSize = style.size;
    _layout.Set(_text, used, rect);
    return _layout;
}

Vec2 Text::PreferredSize() const {
    // Measured in the present rectangle, so the answer can change when that does.
    return LaidOutIn(GetRectTransform()->GetRect()).Size();
}

void Text::Draw(DrawList& list, const Rect& rect, Color color) const {
    LaidOutIn(rect).Draw(list, color, outline, outlineColor);
}

}  // namespace engine
