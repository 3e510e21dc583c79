/*
 * Opens and shuts doors and drawers on a tap and lets another object follow them. A tap reaches
 * one of two click handlers, which changes the pictures, flips its `_isOpen` flag and raises
 * `OnOpen` or `OnClose`. `ShowObjectOnOpen` listens to those events through `ICloseOpen`, so it
 * works with either kind of door.
 */
#include "game/house/furniture/doors.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/flow/audio/sound_service.h"

using namespace engine;

ENGINE_COMPONENT(DoorOpenClose);
ENGINE_COMPONENT(OpenCloseDoorOnClick);
ENGINE_COMPONENT(ShowObjectOnOpen);

namespace {
constexpr float kDoorFadeSeconds = 0.5f;
}

void DoorOpenClose::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_closedDoor", _closedDoor);
    fields.Required("_openDoors", _openDoors);
    fields.Optional("_openCloseSound", _openCloseSound);
    fields.Optional("_isOpen", _isOpen);
    fields.Inject(this, &DoorOpenClose::Construct);
}

void DoorOpenClose::OnPointerClick(PointerEvent&) {
    if (IsInteraction()) SetOpen(!_isOpen);
}

// The flag is set before the event is raised, so a listener that asks `IsOpen` gets the new state.
// `Open` and `Close` skip the `IsInteraction` test that a tap has to pass.
void DoorOpenClose::SetOpen(bool isOpen) {
    _closedDoor->Owner()->SetActive(!isOpen);
    _openDoors->Owner()->SetActive(isOpen);
    _isOpen = isOpen;
    (isOpen ? OnOpen : OnClose)();
    if (_soundService) _soundService->Play(_openCloseSound);
}

void OpenCloseDoorOnClick::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_doors", _doors);
    fields.Optional("_isOpen", _isOpen);
}

void OpenCloseDoorOnClick::OnPointerClick(PointerEvent&) {
    if (!IsInteraction()) return;
    (_isOpen ? OnClose : OnOpen)();
    // The flag still holds the old state here and flips last: a shut door has it false, so it
    // fades to 1.
    for (const auto& door : _doors) tween::Fade(door, _isOpen ? 0.f : 1.f, kDoorFadeSeconds);
    _isOpen = !_isOpen;
}

void ShowObjectOnOpen::Describe(Fields& fields) {
    fields.Required("_targetItem", _targetItem);
}

void ShowObjectOnOpen::OnEnable() {
    _open = GetComponent<ICloseOpen>();
    _open->OnOpen += {this, &ShowObjectOnOpen::Show};
    _open->OnClose += {this, &ShowObjectOnOpen::Hide};
}

void ShowObjectOnOpen::OnDisable() {
    _open->OnOpen -= {this, &ShowObjectOnOpen::Show};
    _open->OnClose -= {this, &ShowObjectOnOpen::Hide};
}

void ShowObjectOnOpen::Show() {
    _targetItem->SetActive(true);
}

void ShowObjectOnOpen::Hide() {
    _targetItem->SetActive(false);
}
