/*
 * Handles two kinds of drag. Canvas items follow pointer events and announce their start and end
 * through static events, which drop places listen to while enabled. Stickers build on DragHandler
 * and look for their target themselves, with a physics query on release.
 */
#include "game/painting/controls/item_dragging.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(ItemDragHandler);
ENGINE_COMPONENT(ItemDropHandler);
ENGINE_COMPONENT(StickersDropHandler);
ENGINE_COMPONENT(StickersDragHandler);

void ItemDragHandler::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Optional("index", index);
}

void ItemDragHandler::Awake() {
    image = GetComponent<Image>();
}

void ItemDragHandler::Start() {
    _scale = Owner()->LocalScale();
    _startParent = Owner()->Parent();
    _startPosition = Owner()->LocalPosition();
}

void ItemDragHandler::OnBeginDrag(PointerEvent&) {
    ItemBeingDragged = Owner();
    // Read again on each drag, so the item returns to the parent it had when picked up.
    _startParent = Owner()->Parent();
    Owner()->SetParent(canvas->Owner());
    // Lets the pointer reach what lies under the item, which would otherwise block its own drop
    // target.
    Owner()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    startDrag(index);
}

void ItemDragHandler::OnDrag(PointerEvent& event) {
    // Goes from screen to canvas space and then to world, which keeps the item in the canvas
    // plane.
    const Vec2 onCanvas = RectTransform::Of(canvas->Owner())->ScreenToLocal(event.position);
    Owner()->SetPosition(canvas->Owner()->TransformPoint({onCanvas, 0}));
}

void ItemDragHandler::OnEndDrag(PointerEvent&) {
    // Listeners run while ItemBeingDragged is still set and the item still hangs on the canvas.
    endtDrag(index);
    ItemBeingDragged = nullptr;
    Owner()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
    // The parent must be back before the local position and scale, which are relative to it.
    Owner()->SetParent(_startParent);
    Owner()->SetLocalPosition(_startPosition);
    Owner()->SetLocalScale(_scale);
}

void ItemDropHandler::Awake() {
    coll = GetComponent<Collider>();
}

void ItemDropHandler::OnEnable() {
    // The bound methods are virtual, so a subclass only overrides them and need not subscribe
    // itself.
    ItemDragHandler::startDrag += {this, &ItemDropHandler::OnDragItemStarted};
    ItemDragHandler::endtDrag += {this, &ItemDropHandler::OnDragItemEnd};
}

void ItemDropHandler::OnDisable() {
    ItemDragHandler::startDrag -= {this, &ItemDropHandler::OnDragItemStarted};
    ItemDragHandler::endtDrag -= {this, &ItemDropHandler::OnDragItemEnd};
}

void StickersDropHandler::DropOn(const DragHandler&) {
    Log::Info("STAND!");
}

void StickersDropHandler::DropOn(const ItemDragHandler&) {
    Log::Info("STAND!");
}

void StickersDragHandler::Describe(Fields& fields) {
    DragHandler::Describe(fields);
    fields.Required("imageClone", imageClone);
}

void StickersDragHandler::OnBeginDrag() {
    DragHandler::OnBeginDrag();
    imageClone->Owner()->SetActive(true);
}

void StickersDragHandler::OnEndDrag() {
    DragHandler::OnEndDrag();
    Owner()->SetLocalScale(StartScale());
    imageClone->Owner()->SetActive(false);
    CheckHit();
}

void StickersDragHandler::CheckHit() {
    constexpr float kReach = 5.f;
    // A ray with no direction tests just the point under the pointer, wherever the sticker's own
    // centre is.
    hit = Physics::RaycastAll(Camera::Main()->PointerInWorld(), {0, 0}, kReach);
    for (const RaycastHit& each : hit)
        if (const auto target = each.collider->GetComponent<StickersDropHandler>()) return target->DropOn(*this);
}
