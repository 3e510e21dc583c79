/*
 * Moves furniture by polling the pointer each frame: a release is settled first, then the held
 * piece is carried, then a new press is looked for. Pieces arrive from a press in the room or from
 * the spawn event, and both ways meet in `SetTargetObj`, which announces the move.
 * `SetCorrectPosition` ends it. `CurrentItemSelectController` is tied to this only by the two
 * static events, and keeps the canvas of the last piece switched on.
 */
#include "game/house/editor/object_position_controller.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/flow/common/event_hubs.h"
#include "game/house/common/checker_on_ui_hit.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/editor/editor_item_parts.h"
#include "game/house/editor/editor_ui.h"

using namespace engine;
using Events = Zelvaro::Components::EventsContainer;

ENGINE_COMPONENT(ObjectPositionController);
ENGINE_COMPONENT(CurrentItemSelectController);

namespace {

// Sorting order while a piece is held; letting go sets it back to 0.
constexpr int kCarriedOrder = 500;
constexpr Vec2 kBelowFinger{0.f, -1.f};

}  // namespace

void ObjectPositionController::Describe(Fields& fields) {
    fields.Required("_uiControllerInteriorEditor", _uiControllerInteriorEditor);
    fields.Required("_camera", _camera);
}

void ObjectPositionController::OnEnable() {
    EventBus::AddListener<Events::OnInteriorItemSpawnedInPanel>(
        this, [this](const Events::OnInteriorItemSpawnedInPanel& spawned) { SetTargetObj(spawned); });
}

void ObjectPositionController::OnDisable() {
    EventBus::RemoveListener<Events::OnInteriorItemSpawnedInPanel>(this);
}

void ObjectPositionController::Update() {
    // Comes before carrying, so that this controller does not move the piece again in the frame of
    // its release.
    if (_currentEditorBaseItem && Input::PointerUp()) SetCorrectPosition();
    const Vec2 pointer = _camera->PointerInWorld();
    if (_currentEditorBaseItem) {
        Carry(pointer);
        const auto checker = _currentEditorBaseItem->ObjectIntersectionChecker();
        if (checker->IsInteraction() && !checker->CheckIsCrosses()) {
            _lastCorrectPosition = _currentEditorBaseItem->Owner()->Position();
            return;
        }
    }
    if (Input::PointerDown() && !CheckerOnUIHit::CheckOnUIHit()) Pick(pointer);
}

void ObjectPositionController::SetTargetObj(Ref<EditorBaseItem> piece) {
    OnItemMoveStart(piece);
    _uiControllerInteriorEditor->ScrollRectHandler(false);
    _currentEditorBaseItem = piece;
    // A piece from the room starts on a spot that counts as valid.
    _lastCorrectPosition = piece->Owner()->Position();
    piece->Visual()->sortingOrder = kCarriedOrder;
    piece->ObjectIntersectionChecker()->HandlerActive(true);
    piece->ObjectIntersectionChecker()->Interact(true);
}

void ObjectPositionController::SetTargetObj(const Events::OnInteriorItemSpawnedInPanel& spawned) {
    SetTargetObj(spawned.value);
    // Has to follow the call above, which fills it in. Left empty, it marks a piece that has not
    // yet stood on a valid spot, and such a piece is released when let go.
    _lastCorrectPosition.reset();
}

void ObjectPositionController::Carry(Vec2 pointer) {
    // The drag service may be holding the piece too. Through its drag, both put it in the same place.
    _currentEditorBaseItem->GetComponent<Game::Features::DragFeature::Drag>()->Move({pointer, 0.f});
}

void ObjectPositionController::Pick(Vec2 pointer) {
    const auto hits = Physics::OverlapPointAll(pointer);
    for (const auto& hit : hits) {
        // The held piece can turn up here as well, when a press arrives while it is on an invalid
        // spot; it is then carried to one unit below the pointer instead of being started afresh.
        if (const auto piece = hit->GetComponent<EditorBaseItem>()) {
            // Only the piece in front, however many overlap.
            return piece == _currentEditorBaseItem ? Carry(pointer + kBelowFinger) : SetTargetObj(piece);
        }
        // A button met before any piece keeps the press: nothing is picked up and the selection
        // stays.
        if (hit->GetComponent<Button>()) return;
    }
    // Needs at least one hit, so a press where there is no collider leaves the selection alone.
    if (!hits.empty() && !_currentEditorBaseItem) OnUnSelectItem();
}

void ObjectPositionController::SetCorrectPosition() {
    // Empties the field at once, or the next `Update` would go on carrying the piece.
    const Ref<EditorBaseItem> piece = std::exchange(_currentEditorBaseItem, nullptr);
    const auto checker = piece->ObjectIntersectionChecker();
    _uiControllerInteriorEditor->ScrollRectHandler(true);
    checker->HandlerActive(false);
    // The stored position is only tested for being there; a crossing piece is released, not moved
    // back to it.
    if (checker->CheckIsCrosses() || !_lastCorrectPosition) piece->Release();
    checker->Interact(false);
    piece->Visual()->sortingOrder = 0;
    // Goes out for a released piece too, so listeners cannot take it as proof that the piece
    // stays.
    EventBus::Invoke(Events::OnInteriorItemSetOnRoom{piece});
}

void CurrentItemSelectController::OnEnable() {
    ObjectPositionController::OnItemMoveStart += {this, &CurrentItemSelectController::Select};
    ObjectPositionController::OnUnSelectItem += {this, &CurrentItemSelectController::UnSelect};
}

void CurrentItemSelectController::OnDisable() {
    // The events are static and outlive this component, so its handlers must be taken off.
    ObjectPositionController::OnItemMoveStart.RemoveAllOf(this);
    ObjectPositionController::OnUnSelectItem.RemoveAllOf(this);
}

void CurrentItemSelectController::Select(Ref<EditorBaseItem> piece) {
    // The earlier piece's canvas goes off first; picking the same piece again switches it off and
    // back on.
    UnSelect();
    _currentItem = piece;
    piece->Canvas()->Interact(true);
}

void CurrentItemSelectController::UnSelect() {
    if (_currentItem) _currentItem->Canvas()->Interact(false);
    _currentItem = nullptr;
}
