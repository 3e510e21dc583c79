#pragma once

#include "engine/base/enum.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

/// Shifts its camera sideways at the start, so that the view does not leave the backdrop.
class CameraInitialPosition : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { Initialize(); }
    void Initialize();

    engine::SceneEvent<> m_OnCameraPositionSet;

private:
    engine::Ref<engine::SpriteRenderer> m_BackgroundSprite;
    bool m_FitInBackground = false;
};

/// Makes a strip of backdrop scroll for ever: its camera moves on at an even speed, and when the view reaches a marker
/// jumps back to a point where the strip looks the same.
class CameraRepeatBackground : public engine::Component {
public:
    /// To the right, or downwards.
    ENGINE_NESTED_ENUM(MoveDirection, Horizontal, Vertical);

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    void StartMove() { m_IsNeedMove = true; }
    void StopMove() { m_IsNeedMove = false; }
    void SetMoveSpeed(float speed) { m_Speed = speed; }

private:
    float m_Speed = 1.f;
    MoveDirection m_Direction = MoveDirection::Horizontal;
    engine::Ref<engine::SceneObject> m_Target;
    engine::Ref<engine::SceneObject> m_Repeat;
    bool m_IsNeedMove = false;
    /// Follows the main camera's height.
    bool m_NeedMoveY = false;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Camera> m_MainCamera;
    float m_StartYPosition = 0.f;
};
