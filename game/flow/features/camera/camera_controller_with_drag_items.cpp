/*
 * Hooks the scrolling camera to the static press and release events of drag items, so that a press
 * pins the view to the item and a release freezes it.
 */
#include "game/flow/features/camera/camera_controller_with_drag_items.h"

#include "game/interaction/drag/drag_item.h"

ENGINE_COMPONENT(CameraControllerWithDragItems);

void CameraControllerWithDragItems::Start() {
    CameraController::Start();
    DragItem::OnClickDownStatic += {this, &CameraControllerWithDragItems::PinTo};
    DragItem::OnClickUpStatic += {this, &CameraControllerWithDragItems::Freeze};
}

void CameraControllerWithDragItems::OnDisable() {
    CameraController::OnDisable();
    // The events are static and do not belong to this object, so its listeners have to be taken
    // off by hand.
    DragItem::OnClickDownStatic -= {this, &CameraControllerWithDragItems::PinTo};
    DragItem::OnClickUpStatic -= {this, &CameraControllerWithDragItems::Freeze};
}
