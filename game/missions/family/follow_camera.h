#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Camera;
}

namespace Quorvel {

/// The camera of the side-scrolling games: it glides after its target, and never sinks below the ground.
class CameraController : public engine::Component {
public:
    static inline engine::Ref<CameraController> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

    void SetTarget(engine::Ref<engine::SceneObject> target) { m_Target = target; }
    /// At an even pace.
    void Zoom(float orthographicSize, float duration, engine::Callback OnComplete = nullptr);

    /// The nearest place to `position` from which the view stays within the borders. An axis on which the camera may
    /// not move, or is there already, keeps the camera's own value.
    engine::Vec3 SetToBorder(engine::Vec2 position, engine::Vec2 borderMin, engine::Vec2 borderMax, bool MoveY,
                             bool MoveX) const;
    /// The same for the view as it will be at another size.
    engine::Vec3 SetToBorder(engine::Vec2 position, engine::Vec2 borderMin, engine::Vec2 borderMax,
                             float targetOrthoSize, bool MoveY) const;

    engine::Ref<engine::SceneObject> m_Target;
    bool m_NeedFollowY = true;
    float m_XOffset = 0.f;
    float m_YOffset = 0.f;
    float m_SpeedMoveX = 5.f;

private:
    engine::Routine Zooming(float size, float duration, engine::Callback done);
    engine::Vec3 Within(engine::Vec2 position, engine::Vec2 min, engine::Vec2 max, bool moveX, bool moveY) const;

    engine::Ref<engine::Camera> m_Camera;
};

}  // namespace Quorvel
