/*
 * Settles what happens to a piece when its drag reports a stop. `TryToPlace` releases a crossing
 * piece and otherwise calls the virtual `Place`, which in the base class leaves the piece alone.
 * The floor and wall versions keep track of the surface they touch through trigger events, and
 * `Place` passes that surface to the item factory.
 */
#include "game/house/editor/placers.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/flow/container/di_container.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/editor/editor_item_parts.h"
#include "game/house/interior/interior_item_factory.h"
#include "game/house/interior/room.h"

using namespace engine;

ENGINE_COMPONENT(EditorItemPlacer);
ENGINE_COMPONENT(FloorPlacer);
ENGINE_COMPONENT(WallPlacer);
ENGINE_COMPONENT(SetFloorOnStopDrag);

void EditorItemPlacer::Describe(Fields& fields) {
    fields.Required("_editorItem", _editorItem);
    fields.Required("_intersectionChecker", _intersectionChecker);
    fields.Required("_drag", _drag);
}

void EditorItemPlacer::OnEnable() {
    _drag->OnStopMoving += {this, &EditorItemPlacer::TryToPlace};
}

void EditorItemPlacer::OnDisable() {
    // The drag may be gone before this component is disabled.
    if (_drag) _drag->OnStopMoving.RemoveAllOf(this);
}

void EditorItemPlacer::TryToPlace() {
    if (_intersectionChecker->CheckIsCrosses()) {
        _editorItem->Release();
    } else {
        Place();
    }
}

void EditorItemPlacer::Place() {
    Log::Info("PLace");
}

void FloorPlacer::OnTriggerStay(Collider& other) {
    // When two floors are touched, the one reported last wins.
    if (const auto floor = other.GetComponent<Floor>()) _currentFloor = floor;
}

void FloorPlacer::OnTriggerExit(Collider& other) {
    // Only leaving the remembered floor clears it. Sliding from one floor to the next, the new one
    // may be reported before the old one is left, and must not be lost then.
    if (other.GetComponent<Floor>() == _currentFloor) _currentFloor = nullptr;
}

void FloorPlacer::Place() {
    // With no floor below, nothing is laid, but the sample is still released.
    if (_currentFloor) GetService<IInteriorItemFactory>()->CreateFloor(_editorItem->Index, _currentFloor);
    _editorItem->Release();
}

void WallPlacer::OnTriggerStay(Collider& other) {
    if (const auto wall = other.GetComponent<Wall>()) _currentWall = wall;
}

void WallPlacer::OnTriggerExit(Collider& other) {
    // As with floors, the exit from an earlier wall must not clear a newer one.
    if (other.GetComponent<Wall>() == _currentWall) _currentWall = nullptr;
}

void WallPlacer::Place() {
    if (_currentWall) GetService<IInteriorItemFactory>()->CreateWall(_editorItem->Index, _currentWall);
    _editorItem->Release();
}

bool WallPlacer::IsOnWall() const {
    return static_cast<bool>(_currentWall);
}

void SetFloorOnStopDrag::Describe(Fields& fields) {
    fields.Required("_drag", _drag);
}

void SetFloorOnStopDrag::OnDisable() {
    if (_drag) _drag->OnStopMoving.RemoveAllOf(this);
}
