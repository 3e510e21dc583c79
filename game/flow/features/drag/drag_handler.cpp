/*
 * Tells a sideways pull on a list item from a scroll of the list, then lets the item follow the
 * pointer. `OnBeginDrag` starts the `Decide` routine, `OnDrag` feeds it the pointer position, and
 * `LeaveList` sets `canDrag`, from when on `OnDrag` also moves the item. `OnEndDrag` stops the
 * routine and returns the item to the parent and place recorded in `Awake`.
 */
#include "game/flow/features/drag/drag_handler.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

using namespace engine;

ENGINE_COMPONENT(DragHandler);

namespace {

/// In world units, sideways.
constexpr float kPullDistance = 1.5f;

}  // namespace

void DragHandler::Describe(Fields& fields) {
    fields.Optional("canvas", canvas);
    fields.Optional("scrollRect", scrollRect);
    fields.Optional("holdTime", holdTime);
    fields.Method("OnBeginDrag", this, &DragHandler::OnBeginDrag);
    fields.Method("OnDrag", this, &DragHandler::OnDrag);
    fields.Method("OnEndDrag", this, &DragHandler::OnEndDrag);
    fields.Method("Reset", this, &DragHandler::Reset);
}

void DragHandler::Awake() {
    image = GetComponent<engine::Image>();
    canvasGroup = Owner()->GetOrAddComponent<CanvasGroup>();
    startParent = Owner()->Parent();
    startPos = Owner()->LocalPosition();
    startScale = Owner()->LocalScale();
}

void DragHandler::OnBeginDrag() {
    isHolding = true;
    image->maskable = false;
    Log::Info(fmt::format("Start{}", lastMousePos.x));
    // Both start at the same point, so the pull is measured from this touch and not from where an
    // earlier one ended.
    lastMousePos = currentMousePos = Camera::Main()->PointerInWorld();
    _decision.Stop();
    _decision = StartRoutine(Decide());
}

Routine DragHandler::Decide() {
    while (timer > 0.f) {
        // Only x counts: going from 2.0 to 3.6 is a pull of 1.6 and enough, going to 3.4 is not,
        // and upright movement is left to the list.
        isHolding = std::abs(lastMousePos.x - currentMousePos.x) > kPullDistance;
        if (isHolding) break;
        timer = holdTime - Time::Delta();
        co_await NextFrame();
    }
    // With a timer of 0 the loop is never entered and `isHolding` is still true from
    // `OnBeginDrag`, so the item leaves at once.
    if (isHolding) LeaveList();
}

void DragHandler::LeaveList() {
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
    itemBeingDragged = Owner();
    canDrag = true;
    canvasGroup->blocksRaycasts = false;
    Owner()->SetParent(canvas->Owner());
}

void DragHandler::OnDrag() {
    currentMousePos = Camera::Main()->PointerInWorld();
    if (!canDrag) return;
    // The screen point becomes canvas-local and then a world position, which keeps the item in the
    // plane of the canvas.
    const Vec2 onCanvas = RectTransform::Of(canvas->Owner())->ScreenToLocal(Input::PointerPosition());
    Owner()->SetPosition(canvas->Owner()->TransformPoint({onCanvas, 0.f}));
}

void DragHandler::OnEndDrag() {
    isHolding = false;
    image->maskable = true;
    _decision.Stop();
    if (!canDrag) return;

    itemBeingDragged = nullptr;
    if (Owner()->Parent() != startParent) {
        canvasGroup->blocksRaycasts = true;
        Owner()->SetParent(startParent);
        Owner()->SetLocalPosition(startPos);
    }
    canDrag = false;
    timer = holdTime;
}

void DragHandler::Enable(bool enable) {
    image->raycastTarget = enable;
}

void DragHandler::Reset() {
    isHolding = false;
    canDrag = false;
    scrollRect->SetEnabled(true);
    image->maskable = true;
    timer = holdTime;
}
