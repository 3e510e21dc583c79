#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/enum.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_event.h"
#include "game/painting/cream/base_subscriber.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

ENGINE_ENUM(ColorType, None, Green, Orange, Yellow, Red, Ble, Turquoise, Purple);

/// How the cream on the brush looks in one colour.
struct ColorData {
    void Describe(engine::Fields& fields);

    ColorType type = ColorType::None;
    engine::SpritePtr sprite;
};

/// The tip of the cream brush: tells when it meets and leaves a surface tagged "Lantern".
class BrushCollisionController : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Vec3 GetPosition() const { return Owner()->Position(); }

    engine::Event<> OnLanternCollision, OnExitCollision;
};

namespace GameHelpers {

/// A brush that is dragged over a surface to spread cream. Every PaintingAlpha in the scene listens to it.
class Brush : public BaseSubscriber, public engine::IColliderPress {
public:
    static inline engine::Event<> OnStartBrushDrag, OnEndBrushDrag;
    static inline engine::Event<engine::Ref<Brush>> OnStartLanternCollision, OnSpreadingCream;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnColliderDown() override;
    void OnColliderDrag() override;
    void OnColliderUp() override;

    /// It can be dragged from Show until Hide.
    void Show();
    void Hide(engine::Callback onHidden);
    void SetPaint(ColorType type);
    engine::Vec3 PaintPosition() const { return _paintPosition->Position(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void FollowFinger();
    void BeginTouch();
    void EndTouch();

    engine::Ref<engine::SpriteRenderer> _paintSprite;
    std::vector<ColorData> _colors;
    engine::Ref<BrushCollisionController> _collisionController;
    engine::Ref<engine::SceneObject> _paintPosition, _targetPosition;
    float _duration = 0.5f;
    engine::AudioClipPtr _takeDownSound, _takeUpSound, _paintingSound, _showSound;

    engine::Vec2 _defaultPosition{};
    engine::Ref<engine::Camera> _cameraMain;
    bool _isLanternCollision = false;
    bool _isDrag = false;
};

}  // namespace GameHelpers
