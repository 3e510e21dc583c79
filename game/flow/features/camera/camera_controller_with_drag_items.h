#pragma once

#include "game/house/camera/camera_controller.h"

/// The scrolling camera for scenes with drag items: it goes along with whichever item is pressed.
class CameraControllerWithDragItems : public Zelvaro::Map::CameraController {
public:
    void Start() override;
    void OnDisable() override;

private:
    void PinTo(engine::Ref<engine::SceneObject> item) { SetMoveWithCamera(item, ::CameraState::NonMovable); }
    void Freeze() { SetMoveWithCamera(nullptr, ::CameraState::Freaze); }
};
