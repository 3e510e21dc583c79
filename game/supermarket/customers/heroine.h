#pragma once

// Tiblo, who keeps the child company along the aisle and then serves at the till.

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
}
class CameraControllerSupermarket;
class CharacterAnimatorController;

/// Walks her along at the edge of the view while the camera scrolls.
class CharacterMovement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Puts her at the nearer edge of the view, after the camera has jumped.
    void PointerSwitcher_OnClickStatic();

private:
    engine::Ref<engine::SceneObject> NearerEdge() const;
    void Face(float x);
    void GoToTill();

    engine::Ref<engine::SceneObject> _leftCameraPos, _rightCameraPos;
    engine::Ref<engine::SceneObject> _cassaPosition;
    engine::Ref<CameraControllerSupermarket> _cameraController;
    engine::Ref<CharacterAnimatorController> _animator;
    bool _enableMoving = true;
};

/// Has her cheer once the shopping is paid for.
class TibloSupermarket : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<::CharacterMovement> CharacterMovement() const { return _characterMovement; }

private:
    void React();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<::CharacterMovement> _characterMovement;
    engine::Ref<engine::SceneObject> _cashPoint;
};
