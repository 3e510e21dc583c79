/*
 * Drives the arrows at the screen's edges. ZonePointer compares a zone's ends with the view's ends
 * on every Update, while PointerSwitcher acts only on a click. Both inherit the statics that
 * SetCharacter fills, so one call serves every arrow.
 */
#include "game/house/camera/pointers.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "game/house/camera/camera_controller.h"
#include "game/interaction/drag/drag_item.h"

using namespace engine;

ENGINE_COMPONENT(PointerBase);
ENGINE_COMPONENT(ZonePointer);
ENGINE_COMPONENT(PointerSwitcher);

void PointerBase::SetCharacter(Ref<SceneObject> character) {
    _characterWithTrolley = character;
    if (character) _characherDragInfo = character->GetComponent<DragItem>();
    if (_instance) _instance->OnSetCharacter();
}

void ZonePointer::Describe(Fields& fields) {
    fields.Required("_leftPointZone", _leftPointZone);
    fields.Required("_rightPointZone", _rightPointZone);
    fields.Required("_leftCameraBorder", _leftCameraBorder);
    fields.Required("_rightCameraBorder", _rightCameraBorder);
    fields.Required("_leftPointer", _leftPointer);
    fields.Required("_rightPointer", _rightPointer);
}

void ZonePointer::Update() {
    const float zoneLeft = _leftPointZone->Position().x;
    const float zoneRight = _rightPointZone->Position().x;
    const float viewLeft = _leftCameraBorder->Position().x;
    const float viewRight = _rightCameraBorder->Position().x;
    // With a view from -5 to 5, a zone from -8 to 8 hides both arrows and one from -20 to -6 shows
    // the left. A partial overlap, such as -20 to 0, matches no case and leaves the arrows as they
    // were.
    if (zoneRight > viewRight && zoneLeft < viewLeft) {
        Show(false, false);
    } else if (zoneRight < viewLeft) {
        Show(true, false);
    } else if (zoneLeft > viewRight) {
        Show(false, true);
    }
}

void ZonePointer::Show(bool left, bool right) {
    _leftPointer->SetActive(left);
    _rightPointer->SetActive(right);
}

void PointerSwitcher::Describe(Fields& fields) {
    fields.Required("_point", _point);
    fields.Required("_controller", _controller);
}

void PointerSwitcher::OnPointerClick(PointerEvent&) {
    const float x = _point->Position().x;
    const Vec3 camera = Camera::Main()->Owner()->Position();
    _controller->SetCameraPosition({x, camera.y, camera.z});
    // Listeners run after the camera call but before the doll is moved, so they still find it at
    // its old x.
    OnClick();
    OnClickStatic();
    if (_characterWithTrolley) _characterWithTrolley->SetPositionXY({x, _characterWithTrolley->Position().y});
}
