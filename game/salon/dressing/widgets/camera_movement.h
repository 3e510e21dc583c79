#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Camera;
}

/// Moves and zooms the main camera at an even pace, and brings it back to where the scene began.
class CameraMovement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    void MoveTo(engine::Ref<engine::SceneObject> target, float duration);
    engine::Tween MoveTo(engine::Vec3 point, float duration);
    /// `size` is half the height of the view.
    engine::Tween ScaleTo(float size, float duration);
    void SetStartPosNSize(float duration);

private:
    engine::Ref<engine::Camera> MainCamera();

    engine::Ref<engine::Camera> _mainCamera;
    engine::Vec3 _startPos{0.f};
    float _startSclae = 5.f;
};
