/*
 * Turns pointer events into a carried object: a press marks it as held, each drag step lifts it to
 * the drag layer and puts it under the finger, and the release or the end of the drag sorts it
 * back. Every stage also raises a static event and one of the item's own, except the drag step,
 * which has only its own. The last event is kept so that the drag can be cancelled or its position
 * questioned later.
 */
#include "game/interaction/drag/drag_item.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

using namespace engine;

ENGINE_COMPONENT(ViewportCharacterPanel);
ENGINE_COMPONENT(DragItem);

void DragItem::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Optional("_dragOrder", _dragOrder);
    fields.Optional("_dragLayer", _dragLayer);
    fields.Optional("_defaultOrder", _defaultOrder);
    fields.Optional("_defaultLayer", _defaultLayer);
    fields.Optional("_setDeafultLayerOnPointerUp", _setDeafultLayerOnPointerUp);
    fields.Optional("_grip", _grip);
}

void DragItem::OnEnable() {
    InteractiveObject::OnEnable();
    // May still be empty here; `MoveToScreenPoint` looks again.
    _mainCamera = Camera::Main();
    _sortingGroup = GetComponent<SortingGroup>();
}

void DragItem::OnDestroy() {
    OnClickDownStatic.Clear();
    OnClickUpStatic.Clear();
    OnEndDragStatic.Clear();
    OnBeginDragStatic.Clear();
}

void DragItem::OnPointerDown(PointerEvent& event) {
    if (!_isInteractive) return;
    _eventData = event.Share();
    _isDragging = true;
    OnClickDownStatic(Owner());
    OnClickDown(Owner());
}

void DragItem::OnBeginDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    _eventData = event.Share();
    OnBeginDragStatic(Owner());
    OnDragBegin(Owner());
}

void DragItem::OnDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    // Repeated on every step, so a layer set by other code in mid-drag lasts only until the next
    // move.
    Sort(_dragLayer, _dragOrder);
    MoveToScreenPoint(event.position);
    _eventData = event.Share();
    OnDraging(Owner());
}

void DragItem::OnPointerUp(PointerEvent& event) {
    // Comes before the interactive check: an item switched off while held must still tell its
    // listeners about the release and leave the dragging state. Only the sorting and the stored
    // event are skipped for it.
    CallOnUpEvent();
    _isDragging = false;
    if (!_isInteractive) return;
    if (_setDeafultLayerOnPointerUp) SetDeafultOrder();
    _eventData = event.Share();
}

void DragItem::OnPointerClick(PointerEvent& event) {
    if (_isInteractive) _eventData = event.Share();
}

void DragItem::OnEndDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    SetDeafultOrder();
    _eventData = event.Share();
    // Here the item's own event goes before the static one, the reverse of `CallOnUpEvent`. Both
    // click-up events are out before the drag-end pair.
    OnClickUp(Owner());
    OnClickUpStatic(Owner());
    OnDragEnd(Owner());
    OnEndDragStatic(Owner());
}

void DragItem::ResetPointerDrag() {
    // Works through the stored event, so it does nothing before the first interactive touch.
    if (_eventData) _eventData->pointerDrag = nullptr;
}

bool DragItem::IsOnViewport() const {
    return _eventData && IsOverViewport(*_eventData);
}

bool DragItem::IsOverViewport(const PointerEvent& event) {
    // The cards lie on the drop area, and count as part of it.
    return event.pointerEnter && event.pointerEnter->GetComponentInParent<ViewportCharacterPanel>();
}

void DragItem::SetDeafultOrder() {
    Sort(_defaultLayer, _defaultOrder);
}

void DragItem::CallOnUpEvent() {
    OnClickUpStatic(Owner());
    OnClickUp(Owner());
}

void DragItem::SetPointerPosition() {
    MoveToScreenPoint(Input::PointerPosition());
}

void DragItem::MoveToScreenPoint(Vec2 point) {
    // The item may have woken before the camera did.
    if (!_mainCamera) _mainCamera = Camera::Main();
    // The grip is subtracted so that the held point, not the origin, lies under the finger: with a
    // grip of (0, 1.5) and the finger at world (4, 3), the origin goes to (4, 1.5). Depth becomes
    // 0.
    Owner()->SetPosition({_mainCamera->ScreenToWorld(point) - _grip, 0.f});
}

void DragItem::Sort(const std::string& layer, int order) {
    if (!_sortingGroup) return;
    _sortingGroup->SetSortingLayerName(layer);
    _sortingGroup->sortingOrder = order;
}
