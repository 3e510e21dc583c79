#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Grolf::UnpackingGifts {

/// Wrapping paper that tears off under a rubbing finger, in scraps of its own colour.
class GiftUnpackingController : public engine::Component, public engine::IColliderPress {
public:
    void Describe(engine::Fields& fields) override;
    void OnColliderDown() override;
    void OnColliderDrag() override;
    void OnColliderUp() override;

    /// Lets the rubbing begin, where the box now stands.
    void Initialize();
    void SetLayer(int id);
    static bool ChekColorOfPixel(engine::Color color) { return color.a > 0; }

    /// Enough of the paper is off, and the rest has gone with it.
    engine::SceneEvent<> OnComplete;

private:
    /// Puts the brush under the finger; false when there never was any paper there.
    bool PlaceBrush();
    void Tear();
    void CheckCompletion();

    engine::Ref<engine::SpriteRenderer> _boxSprite;
    int _radius = 10;
    float _percent = 50.f;
    engine::Ref<engine::BoxCollider> _collider2D;
    engine::Ref<engine::ParticleSystem> _unpackEffect;
    engine::AudioClipPtr _removePaperSound;
    /// A hand that rubs the paper, shown while the paper waits for a finger.
    engine::Ref<engine::SceneObject> _hint;

    bool _isActive = false;
    float _percentExecution = 0.f;
    /// What is left of the paper, and the paper as it was.
    engine::TexturePtr _texture, _exampleTexture;
    engine::Vec2i _size{};
    int _currentResultPixels = 0, _countResultPixels = 0;
    float _left = 0, _right = 0, _top = 0, _bot = 0;
    engine::Vec2 _mousePosition{};
    int _x = 0, _y = 0, _startX = 0, _startY = 0, _finishX = 0, _finishY = 0;
};

}  // namespace Grolf::UnpackingGifts
