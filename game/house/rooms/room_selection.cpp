/*
 * Carries a press on a room up to a scene change through a chain of events. The button reports
 * itself and its index, FloorChanger switches that button off and adds its own target scene, and
 * ControllerFloorRoomSelect stores the index and loads the scene. Each level subscribes on enable
 * and unsubscribes on disable, so a disabled level breaks the chain.
 */
#include "game/house/rooms/room_selection.h"

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "game/house/interior/room.h"
#include "game/house/switching/scene_switcher.h"

using namespace engine;

ENGINE_COMPONENT(RoomController);
ENGINE_COMPONENT(ButtonRoomSelect);
ENGINE_COMPONENT(FloorChanger);
ENGINE_COMPONENT(ControllerFloorRoomSelect);

void RoomController::Describe(Fields& fields) {
    fields.Optional("_indexRoom", _indexRoom);
    fields.Required("_wall", _wall);
}

void ButtonRoomSelect::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Optional("_indexRoom", _indexRoom);
    fields.Method("Click", this, &ButtonRoomSelect::Click);
}

void ButtonRoomSelect::OnPointerDown(PointerEvent&) {
    // The interaction flag is tested here and not in Click, so a direct call to Click skips it.
    if (IsInteraction()) Click();
}

void ButtonRoomSelect::Click() {
    // Cleared before the event goes out, so a press arriving while the handlers run is already
    // refused.
    SetIsInteraction(false);
    OnRoomSelect(this, _indexRoom);
}

void FloorChanger::Describe(Fields& fields) {
    fields.Optional("_targetScene", _targetScene);
    fields.Required("_buttonsRoomSelect", _buttonsRoomSelect);
}

void FloorChanger::OnEnable() {
    for (const auto& room : _buttonsRoomSelect) room->OnRoomSelect += {this, &FloorChanger::SelectRoom};
}

void FloorChanger::OnDisable() {
    for (const auto& room : _buttonsRoomSelect) room->OnRoomSelect -= {this, &FloorChanger::SelectRoom};
}

void FloorChanger::SelectRoom(Ref<ButtonRoomSelect> button, int index) {
    button->Interact(false);
    // The room knows just its index; the scene is the floor's, the same for all its rooms.
    OnRoomSelect(index, _targetScene);
}

void ControllerFloorRoomSelect::Describe(Fields& fields) {
    // Despite the name, this list holds floors, not single rooms.
    fields.Required("_buttonsRoomSelect", _buttonsRoomSelect);
    fields.Optional("_sceneSwitcher", _sceneSwitcher);
}

void ControllerFloorRoomSelect::OnEnable() {
    for (const auto& floor : _buttonsRoomSelect) floor->OnRoomSelect += {this, &ControllerFloorRoomSelect::SelectRoom};
}

void ControllerFloorRoomSelect::OnDisable() {
    for (const auto& floor : _buttonsRoomSelect) floor->OnRoomSelect -= {this, &ControllerFloorRoomSelect::SelectRoom};
}

void ControllerFloorRoomSelect::SelectRoom(int index, Scenes scene) {
    // The switcher is optional; without one the choice is neither stored nor loaded.
    if (!_sceneSwitcher) return;
    // Stored before loading so that the index is in place when the next scene starts.
    Prefs::SetInt("RoomSelect", index);
    _sceneSwitcher->LoadNextScene(scene);
}
