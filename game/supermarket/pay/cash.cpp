/*
 * Lets money be dragged from a stack: the stack spawns a piece from the pool and passes its own
 * drag events on to it. A piece released off target is deactivated, while one put down on target
 * stays. When the cash has been collected, a static event locks the pieces and stacks that are
 * enabled.
 */
#include "game/supermarket/pay/cash.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/interaction/pool/object_pool.h"
#include "game/supermarket/pay/cash_target.h"

using namespace engine;

ENGINE_COMPONENT(Cash);
ENGINE_COMPONENT(UICash);

void Cash::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Optional("_dragOffset", _dragOffset);
    fields.Required("_cashNumber", _cashNumber);
    fields.Required("_count", _count);
}

void Cash::OnEnable() {
    InteractiveObject::OnEnable();
    _camera = Camera::Main();
    CashTarget::OnCollectCash += {this, &Cash::OnPaid};
}

void Cash::OnDisable() {
    InteractiveObject::OnDisable();
    CashTarget::OnCollectCash.RemoveAllOf(this);
}

void Cash::OnDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    // Kept so that PutDownAt can break off the drag in progress.
    _eventData = event.Share();
    Owner()->SetPosition(Vec3(_camera->ScreenToWorld(event.position), 0.f) + _dragOffset);
}

void Cash::LetGo() {
    // Runs for both pointer up and end of drag; the second call changes nothing. A piece already
    // put down is no longer interactive, so it is not hidden.
    if (_isInteractive && !_inTarget) Owner()->SetActive(false);
}

void Cash::PutDownAt(Vec3 position) {
    SetInteractiveFalse();
    // There is no event to clear if the piece was never dragged.
    if (_eventData) _eventData->pointerDrag = _eventData->pointerEnter = nullptr;
    Owner()->SetPosition(position);
}

void Cash::OnPaid() {
    SetInteractiveFalse();
    GetComponent<BoxCollider>()->SetEnabled(false);
}

void UICash::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("_pool", _pool);
    fields.Optional("_poolTag", _poolTag);
}

void UICash::OnEnable() {
    InteractiveObject::OnEnable();
    CashTarget::OnCollectCash += {this, &UICash::SetInteractiveFalse};
}

void UICash::OnDisable() {
    InteractiveObject::OnDisable();
    CashTarget::OnCollectCash.RemoveAllOf(this);
}

void UICash::OnBeginDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    const auto piece = _pool->SpawnFromPool(_poolTag, {Camera::Main()->ScreenToWorld(event.position), 0.f});
    // If the pool gives nothing, this becomes null and the rest of the drag is ignored, instead of
    // moving the previous piece.
    _dragged = piece ? piece->GetComponent<Cash>() : nullptr;
}

void UICash::OnDrag(PointerEvent& event) {
    if (_isInteractive && _dragged) _dragged->OnDrag(event);
}

void UICash::OnEndDrag(PointerEvent& event) {
    if (_isInteractive && _dragged) _dragged->OnEndDrag(event);
}
