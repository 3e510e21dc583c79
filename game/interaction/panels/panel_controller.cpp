/*
 * Raises and lowers a panel while shifting the camera by a matching offset. A button click arrives
 * through a static event and toggles the panel, while a touch reported by RaycastOutput can only
 * lower it. Both paths end in Slide, which animates panel and camera together; ShowPanelImmidatly
 * and HidePanelImmidatly go through Jump, which places them at once. They share `_isPanelShown`,
 * set as a move begins, and the camera's two resting places, which TakeCamera records before the
 * first move.
 */
#include "game/interaction/panels/panel_controller.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/container/di_container.h"
#include "game/flow/contexts/providers.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/touch/raycast_output.h"

using namespace engine;

ENGINE_COMPONENT(CharacterPanelButton);
ENGINE_COMPONENT(PanelController);

void CharacterPanelButton::OnPointerClick(PointerEvent&) {
    if (!_isInteractive) return;
    OnClickButtonStatic();
    OnClickButton();
}

void PanelController::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Optional("_duration", _duration);
    fields.Optional("_cameraOffset", _cameraOffset);
    fields.Required("_topPosition", _topPosition);
    fields.Required("_bottomPosition", _bottomPosition);
    fields.Required("_panelRoot", _panelRoot);
    fields.Required("_panelButton", _panelButton);
    fields.Inject(this, &PanelController::Construct);
}

void PanelController::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void PanelController::OnEnable() {
    InteractiveObject::OnEnable();
    CharacterPanelButton::OnClickButtonStatic += {this, &PanelController::Toggle};
    RaycastOutput::OnSomewerePointerDown += {this, &PanelController::HideOnTouchElsewhere};
    RaycastOutput::OnSomewereTouch += {this, &PanelController::HideOnTouchElsewhere};
}

void PanelController::Start() {
    // A missing canvas or world camera is only logged. TakeCamera then waits for the first Slide
    // or Jump, which calls it as well.
    const auto canvas = GetComponent<Canvas>();
    if (!canvas) {
        Log::Error("Add Canvas");
    } else if (!canvas->WorldCamera()) {
        Log::Error("Add world camera to " + Owner()->Name());
    } else {
        TakeCamera();
    }
}

void PanelController::OnDisable() {
    InteractiveObject::OnDisable();
    CharacterPanelButton::OnClickButtonStatic -= {this, &PanelController::Toggle};
    RaycastOutput::OnSomewerePointerDown -= {this, &PanelController::HideOnTouchElsewhere};
    RaycastOutput::OnSomewereTouch -= {this, &PanelController::HideOnTouchElsewhere};
    StopSliding();
}

void PanelController::SetInteractive(bool value) {
    InteractiveObject::SetInteractive(value);
    _panelButton->SetInteractive(value);
}

void PanelController::SetInteractiveTrue() {
    InteractiveObject::SetInteractiveTrue();
    _panelButton->SetInteractiveTrue();
}

void PanelController::SetInteractiveFalse() {
    InteractiveObject::SetInteractiveFalse();
    _panelButton->SetInteractiveFalse();
}

void PanelController::ShowPanel() {
    if (_isPanelShown) return;
    if (_soundService) _soundService->Play("SFX_ui_slow_panel_whoosh");
    Slide(true);
}

void PanelController::HidePanel() {
    if (_isPanelShown) Slide(false);
}

void PanelController::ShowPanelImmidatly() {
    if (!_isPanelShown) Jump(true);
}

void PanelController::HidePanelImmidatly() {
    if (_isPanelShown) Jump(false);
}

bool PanelController::HitUI() const {
    return RaycastOutput::IsFirstTouchOverUi();
}

void PanelController::Toggle() {
    // Only the button and touch paths wait for a slide to finish; ShowPanel and HidePanel called
    // directly can turn one round midway.
    if (!_isInteractive || IsMoving) return;
    if (_isPanelShown) {
        HidePanel();
    } else {
        ShowPanel();
    }
}

void PanelController::HideOnTouchElsewhere(Vec3 start, Vec3 end) {
    // If pointer-down and touch are both raised for one press, the second finds IsMoving set by
    // the first and does nothing.
    if (!_isInteractive || IsMoving) return;
    RaycastOutput::OnClick<RandomCharacter>(start, end, nullptr, [this] {
        if (!HitUI()) HidePanel();
    });
}

void PanelController::Slide(bool show) {
    TakeCamera();
    StopSliding();
    IsMoving = true;
    _isPanelShown = show;
    // The targets are fixed places, not shifts, so a slide reversed midway still lands exactly.
    // With the camera first at y 10 and the default offset of -3, showing heads for y 7 and hiding
    // for y 10.
    _cameraMove =
        tween::MoveY(_camera->Owner(), (show ? _bottomCameraPos : _topCameraPos).y, _duration).SetEase(Ease::Linear);
    _panelMove = tween::LocalMove(_panelRoot, (show ? _topPosition : _bottomPosition)->LocalPosition(), _duration)
                     .SetEase(Ease::Linear)
                     .OnComplete({this, [this] { IsMoving = false; }});
}

void PanelController::Jump(bool show) {
    TakeCamera();
    // The shift below is a whole one, so a slide under way has to arrive first.
    _cameraMove.Complete();
    StopSliding();
    _isPanelShown = show;
    const auto camera = _camera->Owner();
    // The callers come here only when the state changes, so the shifts alternate: from y 10 a show
    // gives 7, and the next hide adds the 3 back.
    camera->SetPosition(camera->Position() + (show ? _cameraOffset : -_cameraOffset));
    _panelRoot->SetLocalPosition((show ? _topPosition : _bottomPosition)->LocalPosition());
}

void PanelController::StopSliding() {
    _cameraMove.Kill();
    _panelMove.Kill();
    // The panel tween clears this flag on completion, which a killed tween never reaches; left
    // set, it would block Toggle and touches.
    IsMoving = false;
}

void PanelController::TakeCamera() {
    // Only once: the tutorial may have shown the panel, and so shifted the camera, before the panel starts.
    if (_camera) return;
    if (DiContainer::Container().IsBound<ICameraProvider>()) _camera = GetService<ICameraProvider>()->GetCamera();
    if (!_camera) _camera = Camera::Main();
    // Whatever position the camera has now counts as the one for a lowered panel, so this has to
    // run before anything here moves it.
    _topCameraPos = _camera->Owner()->Position();
    _bottomCameraPos = _topCameraPos + _cameraOffset;
}
