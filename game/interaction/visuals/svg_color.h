#pragma once

// Tints that live in a sprite's material, and so leave the renderer's own colour free for fading.

#include "engine/tween/tween.h"

namespace engine {
class Image;
class Renderer;
class SpriteRenderer;
}  // namespace engine

engine::Tween TintMaterial(engine::Ref<engine::Renderer> renderer, engine::Color to, float seconds);

/// Recolours a balloon or a ball. The renderer itself is kept white, so that the tint is not applied twice.
class SVGColor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    engine::Color Color() const;
    void SetColor(engine::Color color);
    engine::Ref<engine::SpriteRenderer> SpriteRenderer() const;
    /// Takes the renderer of its own object.
    void SetSpriteRenderer();

private:
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    bool m_AwakeSetColor = true;
};

namespace Zelvaro {

/// Gives its sprite a colour each time it is enabled.
class SVGColor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

    void SetColor(engine::Color value);
    engine::Tween DoColor(engine::Color value, float duration);

    engine::Color color;

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace Zelvaro

/// The same for a UI image. `SetColor` lasts only until it is next enabled.
class UISVGColor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { SetColor(color); }
    void SetColor(engine::Color value);

    engine::Color color;
};
