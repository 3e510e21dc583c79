/*
 * Reads two remote values once at start and passes them to the camera controller, if one is
 * assigned.
 */
#include "game/house/camera/camera_controller_ab_values.h"

#include "engine/assets/fields.h"
#include "game/house/camera/camera_controller.h"

ENGINE_COMPONENT(CameraControllerABValues);

void CameraControllerABValues::Describe(engine::Fields& fields) {
    fields.Optional("_cameraController", _cameraController);
    fields.Required("_speedValue", _speedValue);
    fields.Required("_swapSensitivityValue", _swapSensitivityValue);
}

void CameraControllerABValues::Start() {
    if (!_cameraController) return;
    _cameraController->SetSpeed(_speedValue->Value());
    // The setters absorb negatives: speed falls to 0, sensitivity to 1.
    _cameraController->SetSwipeSensitivity(_swapSensitivityValue->Value());
}
