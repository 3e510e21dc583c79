/*
 * Lays a text out around its object's origin and draws it. Draw and Bounds both go through Layout,
 * which compares the present fields with the last ones, so fields can be changed without telling
 * anyone.
 */
#include "engine/render/text_renderer.h"

#include "engine/assets/fields.h"

ENGINE_COMPONENT(engine::TextRenderer);

namespace engine {

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("size", style.size);
    fields.Optional("align", style.align);
    fields.Optional("bold", style.bold);
    fields.Optional("bestFit", style.bestFit);
    fields.Optional("box", box);
    fields.Optional("color", color);
    fields.Optional("alpha", color.a);
    fields.Optional("outline", outlineWidth);
    fields.Optional("outlineColor", outlineColor);
}

const TextLayout& TextRenderer::Layout() const {
    TextStyle capped = style;
    // Best fit starts from `maxSize`, so it can only shrink the text from `style.size`;
    // `style.maxSize` itself has no effect here.
    capped.maxSize = style.size;
    _layout.Set(text, capped, Rect::FromCenter({}, box));
    return _layout;
}

void TextRenderer::Draw(DrawList& list) {
    Layout().Draw(list, color, outlineWidth, outlineColor);
}

Rect TextRenderer::Bounds() const {
    return Owner()->LocalToWorld().Bounds(Rect::FromCenter({}, glm::max(box, Layout().Size())));
}

}  // namespace engine
