#pragma once

#include "engine/scene/scene_event.h"
#include "game/painting/cream/brush.h"

namespace engine {
class PolygonCollider;
}

/// A sprite under a mask that loses its alpha wherever it is painted, with a solid core and a soft rim. Once enough of
/// the mask is clear, all of it clears.
class PaintingAlphaBase : public BaseSubscriber {
public:
    void Describe(engine::Fields& fields) override;

    /// Makes a fresh mask, where the sprite now stands.
    virtual void Initialize();
    virtual void ResetTexture();
    /// The first and the later points of a stroke, in the world.
    virtual void InitializePainting(engine::Vec2 target);
    virtual void UpdateTexture(engine::Vec2 target);
    virtual void PaintingFinish();

    engine::SceneEvent<> OnPaintingFinished, OnPainting;

protected:
    bool _isEnable = false;

private:
    engine::Vec2 ToMask(engine::Vec2 world) const;
    void Step();
    void DrawPoint(engine::Vec2 centre);

    int _paintingRadius = 30;
    float _fullPaintingRadiusPercent = 0.5f;
    float _alfaPercentForFinish = 0.4f;
    float _startImageAlfa = 1.f;
    int _textureSize = 110;
    bool _isAutoStart = true;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::TexturePtr _texture;
    engine::Vec2 _currentMouseClickPosition{}, _previousMouseClickPosition{}, _targetPosition{};
    float _left = 0, _right = 0, _top = 0, _bottom = 0;
    float _fullPaintingRadius = 0;
    int _currentCountPixels = 0, _countPixels = 0;
    /// A resting brush has already made its mark.
    bool _isFirstPaint = false;
};

/// The surface that the cream brush paints.
class PaintingAlpha : public PaintingAlphaBase {
public:
    void Describe(engine::Fields& fields) override;
    void InitializePainting(engine::Vec2 target) override;
    void UpdateTexture(engine::Vec2 target) override;
    void PaintingFinish() override;

    void SetIsEnabled(bool enabled) { _isEnable = enabled; }
    void SetSprite(engine::SpritePtr sprite);
    /// The surface can be touched while the brush is in the hand.
    void Activate();
    void Deactivate();
    void StartPainting(engine::Ref<GameHelpers::Brush> brush);
    void UpdatePainting(engine::Ref<GameHelpers::Brush> brush);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    engine::Ref<engine::PolygonCollider> _collider2D;
    engine::AudioClipPtr _paintingSound;
};
