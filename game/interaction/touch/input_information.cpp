/*
 * Passes pointer events on to listeners and lets an object follow the finger. The drag checks the
 * switch itself, because it replaces the base handler that would have done so.
 */
#include "game/interaction/touch/input_information.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

using namespace engine;

ENGINE_COMPONENT(BaseInputInformationItem);
ENGINE_COMPONENT(Zelvaro::Drag);

void BaseInputInformationItem::Relay(const Event<>& event) const {
    if (_isInteraction) event();
}

void Zelvaro::Drag::Awake() {
    _cameraMain = Camera::Main();
    _startPosition = Owner()->Position();
}

void Zelvaro::Drag::OnDrag(PointerEvent& event) {
    if (!IsInteraction()) return;
    MoveTo(event.position);
    OnDragging();
    // A listener may have scrolled the camera.
    MoveTo(Input::PointerPosition());
}

void Zelvaro::Drag::MoveTo(Vec2 screenPoint) {
    // It may have woken before the camera did.
    if (!_cameraMain) _cameraMain = Camera::Main();
    // Only x and y come from the finger; the depth stays as it was in Awake, so sorting by z is
    // kept.
    Owner()->SetPosition({_cameraMain->ScreenToWorld(screenPoint), _startPosition.z});
}
