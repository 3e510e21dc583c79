#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
class SpriteRenderer;
}

/// Works on the pixels of its object's sprite with a round brush: recolours them, cleans them off or reveals a stored
/// picture, and picks colours. The sprite's pivot must be its centre. After the sprite or the object's place has
/// changed, call StartTexture and CreateNewTexture again.
class PaintingTexture : public engine::Component {
public:
    /// For every pixel that a stroke changes or counts, so handlers must be cheap.
    static inline engine::Event<> textureProcess;
    /// Cleaning or revealing has reached its threshold.
    static inline engine::Event<> textureFinished;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Measures where the sprite lies in the world.
    void StartTexture();
    /// Works on the sprite's own texture, which everyone who shows that sprite will see.
    void CreateNewTexture();
    /// Works on a private copy of `example`, or of the current sprite.
    void CreateNewTexture(engine::SpritePtr example);
    void SetTextureFromSprite(const engine::Sprite& target);
    void SetTextureTransparent();
    void ClearAllTexture();
    void ColoredAllTexture();

    void InitOneDimensionMasColors(int width, int height);
    void ResetCountPixels();
    /// Adds the visible pixels to the total that the threshold is a share of.
    void PixelsCounting();
    /// These store the picture to reveal: `target`, or the current sprite.
    void SetColorMasParametrs(engine::SpritePtr target, bool toCountResultPixels);
    void FillMasParametrsByColor(engine::SpritePtr target, engine::Color paintedColor);

    /// One frame of a stroke: painting, cleaning, revealing.
    void ChangeTexture(engine::Vec2 world);
    void ChangeTextureForCleaning(engine::Vec2 world);
    void ChangeTextureForPainting(engine::Vec2 world);
    /// Opaque; transparent black far from the sprite.
    engine::Color GetColor(engine::Vec2 world);

    static bool CheckIfIsNotTransparentPixel(engine::Color color) { return color.a > 0; }
    bool ChekIfEnotherPixel(engine::Color color) const;
    bool ChekColorOfPixel(engine::Color color) const;
    bool ChekIfPixelPainted(int x, int y) const;

    /// In pixels of the texture.
    int _radius = 1;
    engine::Color _paintColor = engine::Color::Clear();
    /// Strokes are ignored while this is set.
    bool _finishPaintPercent = false;

private:
    void Adopt(engine::TexturePtr texture);
    /// Puts the brush on a point of the world; false when that is too far from the sprite.
    bool PlaceBrush(engine::Vec2 world);
    bool BeginStroke(engine::Vec2 world);
    /// Visits the pixels under the brush until `visit` returns false, and then shows the changes.
    template <class Visit>
    void Brush(Visit visit);
    /// Counts a pixel; true when that reaches the threshold.
    bool CountReachesThreshold();
    void Finish();
    void LogTotal() const;

    float _percent = 1.f;
    std::vector<engine::Color> masColors, masColorsPainted;
    int _currentPixels = 0, _countResultPixels = 0;
    bool _textureCreated = false;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::TexturePtr _texture;
    engine::Vec2i _size{};
    float _left = 0, _right = 0, _top = 0, _bottom = 0;
    int _x = 0, _y = 0;
    /// The brush's square, cut to the texture; the finish is not part of it.
    int _startX = 0, _startY = 0, _finishX = 0, _finishY = 0;
};
