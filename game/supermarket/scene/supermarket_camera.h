#pragma once

#include "game/flow/scenes/initializable.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/camera/pointers.h"
#include "game/supermarket/customers/basket_provider.h"

namespace engine {
class SpriteRenderer;
}
class CameraFitSprite;
class RemoteBoolValueSO;
class UICahMinigameItem;

/// The aisle's scrolling camera. It also makes the trip to the till, over to the pay game and back.
class CameraControllerSupermarket : public Zelvaro::Map::CameraController {
public:
    static inline engine::Event<> OnSwitchToCassa;
    static inline engine::Event<> OnSwitchToCashMinigame;
    /// Back at the till, with everything paid for.
    static inline engine::Event<> OnSwitchToMainMinigame;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Glides sideways, keeping its height.
    engine::Tween PanTo(float x, float seconds);
    void SetCameraToCashZone(engine::Ref<engine::SceneObject> cashPoint);
    void SwitchToCashMinigame();
    void SwitchToMainScene() { StartRoutine(ReturnToTill()); }
    /// Moves the right end of the scroll range.
    void SetCameraToBeautySalonZone(engine::Ref<engine::SceneObject> border);

private:
    void Follow(engine::Ref<engine::SceneObject> dragged) { SetMoveWithCamera(dragged, ::CameraState::NonMovable); }
    void StopFollowing() { SetMoveWithCamera(nullptr, ::CameraState::Freaze); }
    void CutTo(engine::Ref<engine::SceneObject> point, engine::Ref<engine::SpriteRenderer> background);
    engine::Routine ReturnToTill();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SceneObject> _mainScene, _cashMinigame;
    engine::Ref<engine::SpriteRenderer> _mainMinigameSprite, _cashMinigameSprite;
    engine::Ref<CameraFitSprite> cameraFitSprite;
    std::vector<engine::Ref<engine::SceneObject>> _UIToDisable;
    engine::Ref<engine::SceneObject> _minigameCanvas;
    std::vector<engine::Ref<UICahMinigameItem>> _UIToEnable;
};

/// A button that scrolls to the doll who is shopping.
class MoveCameraToActiveCharacter : public engine::Component, public ILateInitializable, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void LateInitialize() override;
    void OnPointerClick(engine::PointerEvent&) override { Move(); }
    void Move();

private:
    engine::Ref<Zelvaro::Map::CameraController> _cameraController;
    float _moveDuration = 0.5f;
    std::shared_ptr<RemoteBoolValueSO> _remoteBoolValueSO;
    engine::Ref<IBasketProvider> _basketProvider;
    engine::Ref<engine::Camera> _camera;
};

/// Marks the arrows that show the way to the goods, so that the first visit can hide them.
class SupermarketZonePointer : public PointerBase {};
