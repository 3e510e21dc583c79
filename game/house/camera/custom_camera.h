#pragma once

// Camera behaviours that are not components: an owner keeps one, calls Init, and drives it every frame.

#include "engine/scene/component.h"
#include "game/interaction/touch/interection.h"

namespace engine {
class Camera;
}
namespace Game::Character::StateMachine {
class CharacterDrag;
}

/// A way of moving the camera that can be switched on and off. It starts off.
class BaseCameraComponent : public virtual engine::Object, public IInteraction {
public:
    void Describe(engine::Fields& fields);
    void Init(engine::Ref<engine::Camera> camera);
    bool IsInteraction() const override { return _isInteraction; }
    void Interact(bool isInteraction) override;

protected:
    float _speed = 0.05f;
    engine::Ref<engine::Camera> _cameraMain;
    engine::Ref<engine::SceneObject> _cameraTransform;

private:
    bool _isInteraction = false;
};

namespace Zelvaro::CustomCamera {

/// Slides the camera along while a doll is held at the screen's edge.
class CameraFollow : public BaseCameraComponent {
public:
    void SetTarget(engine::Ref<Game::Character::StateMachine::CharacterDrag> drag);
    void UnSelectTarget();
    void SetBorders(engine::Vec3 leftSceneBorder, engine::Vec3 rightSceneBorder,
                    engine::Ref<engine::SceneObject> leftCameraBorder,
                    engine::Ref<engine::SceneObject> rightCameraBorder);
    void CheckNeededMove();

private:
    void MoveTowardsBorder(float borderX, bool isAlreadyThere);

    engine::Ref<Game::Character::StateMachine::CharacterDrag> _currentTarget;
    engine::Vec3 _leftSceneBorder{0.f}, _rightSceneBorder{0.f};
    engine::Ref<engine::SceneObject> _leftCameraBorder, _rightCameraBorder;
    engine::Vec3 _prewiePositionCamera{0.f};
};

/// Pans the camera so that the spot that was pressed stays under the finger.
class SwipeCamera : public BaseCameraComponent {
public:
    void LateUpdate();

private:
    engine::Vec2 _startPosition{0.f};
    bool _isClickedOnUI = false;
};

}  // namespace Zelvaro::CustomCamera
