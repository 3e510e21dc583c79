/*
 * Three components that colour a sprite or an image, and a tween that fades a renderer's material
 * from its current colour. The sprite components write to the material, while the UI one goes
 * through the image.
 */
#include "game/interaction/visuals/svg_color.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

using namespace engine;

ENGINE_COMPONENT(SVGColor);
ENGINE_COMPONENT(Zelvaro::SVGColor);
ENGINE_COMPONENT(UISVGColor);

Tween TintMaterial(Ref<Renderer> renderer, Color to, float seconds) {
    return tween::To(
        renderer, [renderer] { return renderer->OwnMaterial().color; },
        [renderer](Color color) { renderer->OwnMaterial().color = color; }, to, seconds);
}

void SVGColor::Describe(Fields& fields) {
    fields.Optional("m_SpriteRenderer", m_SpriteRenderer);
    fields.Optional("m_AwakeSetColor", m_AwakeSetColor);
}

void SVGColor::Awake() {
    // Folds the renderer's colour into the material before `SetColor` whitens the renderer. A
    // material of (1, 0.5, 1) and a renderer of (0.5, 1, 1) give (0.5, 0.5, 1), so the product
    // stays the same, and a repeat would change nothing.
    if (m_AwakeSetColor) SetColor(Color() * SpriteRenderer()->color);
}

Color SVGColor::Color() const {
    return SpriteRenderer()->OwnMaterial().color;
}

void SVGColor::SetColor(engine::Color color) {
    SpriteRenderer()->OwnMaterial().color = color;
    SpriteRenderer()->color = Color::White();
}

Ref<SpriteRenderer> SVGColor::SpriteRenderer() const {
    return m_SpriteRenderer ? m_SpriteRenderer : GetComponent<engine::SpriteRenderer>();
}

void SVGColor::SetSpriteRenderer() {
    m_SpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void Zelvaro::SVGColor::Describe(Fields& fields) {
    fields.Optional("color", color);
}

void Zelvaro::SVGColor::OnEnable() {
    // The renderer must be found first, since `SetColor` without one returns before it even stores
    // the value.
    _renderer = GetComponent<SpriteRenderer>();
    SetColor(color);
}

void Zelvaro::SVGColor::SetColor(Color value) {
    if (!_renderer) return;
    color = value;
    _renderer->OwnMaterial().color = value;
}

Tween Zelvaro::SVGColor::DoColor(Color value, float duration) {
    // Null without a renderer. The tween leaves the `color` field alone, so the next enabling
    // brings back the stored colour.
    return _renderer ? TintMaterial(_renderer, value, duration) : nullptr;
}

void UISVGColor::Describe(Fields& fields) {
    fields.Optional("color", color);
}

void UISVGColor::SetColor(Color value) {
    GetComponent<Image>()->SetColor(value);
}
