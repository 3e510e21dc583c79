/*
 * Turns a tap on a map place into a camera flight and a scene change. A click that passes the
 * checks starts ScaleOnClick, which raises the button's own event, then the static one that every
 * enabled HouseButton listens to, so all of them lock together before the flight.
 */
#include "game/house/map/house_button.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/switching/scene_switcher.h"

using namespace engine;
using Zelvaro::Map::CameraController;

ENGINE_COMPONENT(HouseButton);

namespace {
constexpr float kSecondsBeforeLoading = 1.f;
}

void HouseButton::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("cameraController", cameraController);
    fields.Required("_target", _target);
    fields.Optional("_targetOrtoSize", _targetOrtoSize);
    fields.Optional("_duration", _duration);
    fields.Required("_nextScene", _nextScene);
}

void HouseButton::OnEnable() {
    InteractiveObject::OnEnable();
    // Both events are static and outlive the button, so OnDisable has to remove exactly these
    // pairs.
    CameraController::OnSwipeStart += {this, &HouseButton::BreakClick};
    OnClickStatic += {this, &HouseButton::HouseButton_OnClick};
}

void HouseButton::Start() {
    _image = GetComponentInChildren<Image>();
}

void HouseButton::OnDisable() {
    InteractiveObject::OnDisable();
    CameraController::OnSwipeStart -= {this, &HouseButton::BreakClick};
    OnClickStatic -= {this, &HouseButton::HouseButton_OnClick};
}

void HouseButton::OnPointerClick(PointerEvent&) {
    // The exchange comes first so that the press is used up even when the button is not
    // interactive.
    if (std::exchange(isPointerDown, false) && isInteractive()) StartRoutine(ScaleOnClick());
}

void HouseButton::HouseButton_OnClick() {
    if (_image) _image->SetEnabled(false);
    // The camera is on its way to one place; a second tap must not send it to another.
    SetInteractiveFalse();
}

Routine HouseButton::ScaleOnClick() {
    cameraController->SetInteractive(false);
    // Goes out before the flight and the wait; MapCutScene uses it to stop its tour.
    OnClick();
    OnClickStatic();
    // Adding the camera's z keeps its depth for a target at z 0: target (12, 3, 0) and camera z
    // -10 give (12, 3, -10).
    cameraController->MoveTo(_target->Position() + Vec3(0.f, 0.f, cameraController->Owner()->Position().z), _duration);
    cameraController->OrthoSize(_targetOrtoSize, _duration);
    // This wait is fixed and does not follow _duration; both are 1 second by default.
    co_await Seconds(kSecondsBeforeLoading);
    SceneSwitcher::LoadScene(_nextScene);
}
