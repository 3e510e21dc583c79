/*
 * Copies the answer to one question, whether the doll is in hand, to the animator once a frame.
 */
#include "game/interaction/dolls/dangle_when_carried.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/flow/features/drag/drag.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/interaction/drag/drag_item.h"

ENGINE_COMPONENT(DangleWhenCarried);

void DangleWhenCarried::Describe(engine::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Inject(this, &DangleWhenCarried::Construct);
}

void DangleWhenCarried::Construct(engine::Ref<IDragService> dragService) {
    _dragService = dragService;
}

void DangleWhenCarried::Awake() {
    _dragItem = GetComponent<DragItem>();
}

void DangleWhenCarried::Update() {
    _animator->SetBool("Held", IsCarried());
}

bool DangleWhenCarried::IsCarried() const {
    // A DragItem on the doll settles the matter alone. Without one the service's current drag
    // counts, but only if it belongs to this same object, so carrying another doll leaves her
    // still.
    if (_dragItem) return _dragItem->IsDragging();
    if (!_dragService) return false;
    const auto drag = _dragService->GetCurrentDrag();
    return drag && drag->Owner() == Owner();
}
