/*
 * Chooses between the sprite set on the image and an override, which wins whenever it is set.
 * Drawing and scale both ask activeSprite.
 */
#include "game/interaction/widgets/svg_image_custom.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

using namespace engine;

ENGINE_COMPONENT(SVGImageCustom);

void SVGImageCustom::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Optional("m_OverrideSprite", m_OverrideSprite);
}

void SVGImageCustom::Draw(DrawList& list, const Rect& rect, Color color) const {
    if (activeSprite()) Image::Draw(list, rect, color);
}

const SpritePtr& SVGImageCustom::activeSprite() const {
    return m_OverrideSprite ? m_OverrideSprite : GetSprite();
}

// A sprite with twice the default density gives 2; with no sprite at all the result is a neutral
// 1.
float SVGImageCustom::pixelsPerUnit() const {
    return activeSprite() ? activeSprite()->PixelsPerUnit() / Sprite::kDefaultPixelsPerUnit : 1.f;
}
