#pragma once

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

ENGINE_ENUM(FitType, Full, Horizontal, Vertical);

/// Where a camera should stand, and its orthographic size there.
struct PositionNSizeCameraContainer {
    float Size = 0.f;
    engine::Vec3 Position{0.f};
};

/// Works out the camera that shows a sprite just inside a frame on the canvas. It moves nothing itself.
class CameraZoomToSprite : public engine::Component {
public:
    static PositionNSizeCameraContainer Zoom(engine::Ref<engine::SpriteRenderer> sprite,
                                             engine::Ref<engine::Camera> camera);

    void Describe(engine::Fields& fields) override;
    void Awake() override { m_instanse = this; }
    /// Tries the frame out on this component's own sprite.
    PositionNSizeCameraContainer ZoomEditor();

private:
    static inline engine::Ref<CameraZoomToSprite> m_instanse;

    engine::Ref<engine::RectTransform> _screenContainer, _canvas;
    engine::Ref<engine::SpriteRenderer> _sprite;
    FitType m_FitType = FitType::Full;
};
