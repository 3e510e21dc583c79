/*
 * Passes presses and drags on the panel's buttons to the scene and UI controllers. A mechanics
 * button only holds settings and hands them over when one of its methods is called. Category
 * buttons share one static event, so a click on one reaches every enabled one and each picks its
 * own tint. A pulled decoration is remembered from the start of the drag to its end, and the drag
 * does nothing if no new frame came out.
 */
#include "game/painting/nails/nail_buttons.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/painting/controls/ui_item.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/nails/ui_controller.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::PaintMechanicsController);
ENGINE_COMPONENT(NailsPaint::CategoryButton);
ENGINE_COMPONENT(NailsPaint::ApplyButton);
ENGINE_COMPONENT(NailsPaint::PullOutDecoration);

namespace NailsPaint {

void PaintMechanicsController::Describe(Fields& fields) {
    fields.Required("_paintSceneController", _paintSceneController);
    fields.Required("_uiController", _uiController);
    fields.Required("paintingState", paintingState);
    fields.Optional("_nailStyle", _nailStyle);
    fields.Optional("memorizeSettings", memorizeSettings);
    fields.Optional("materialButton", materialButton);
    fields.Optional("process", process);
    fields.Method("SetMecanic", this, &PaintMechanicsController::SetMecanic);
    fields.Method("OnItems", this, &PaintMechanicsController::OnItems);
    fields.Method("ShowPanel", this, &PaintMechanicsController::ShowPanel);
}

void PaintMechanicsController::SetMecanic() {
    _paintSceneController->SetState(paintingState, memorizeSettings, materialButton, process);
}

void PaintMechanicsController::OnItems() {
    _paintSceneController->OnItems(_nailStyle);
}

void PaintMechanicsController::ShowPanel() {
    _uiController->ShowPanel(paintingState);
}

void PullOutDecoration::Describe(Fields& fields) {
    fields.Required("_item", _item);
}

void PullOutDecoration::OnBeginDrag(PointerEvent& event) {
    const auto scene = PaintSceneController::Instance();
    if (!scene || !scene->IsDecorating()) return;
    // The click does not report whether a frame was made, so a changed target is the sign of it.
    // Without the comparison, a full nail would let the drag carry off the frame that was the
    // target before.
    const Ref<SceneObject> before = scene->TargetItem;
    _item->Click();
    // A nail that already carries all it can takes no more.
    if (scene->TargetItem && scene->TargetItem != before) _pulled = scene->TargetItem->GetComponent<Frame>();
    // Brings the new frame under the finger at once, without waiting for the next drag event.
    OnDrag(event);
}

void PullOutDecoration::OnDrag(PointerEvent& event) {
    if (!_pulled) return;
    const Vec2 world = Camera::Main()->ScreenToWorld(event.position);
    // Only x and y follow the finger. The frame keeps its own z, and with it its depth.
    _pulled->Owner()->SetPosition({world, _pulled->Owner()->Position().z});
}

void PullOutDecoration::OnEndDrag(PointerEvent& event) {
    if (!_pulled) return;
    OnDrag(event);
    // The final position is set before the drop is announced. The reference is emptied before the
    // event goes out, so nothing is still held here if a listener throws the frame away.
    std::exchange(_pulled, nullptr)->PostEventDropItem();
}

void CategoryButton::Describe(Fields& fields) {
    fields.Optional("_selected", _selected);
    fields.Optional("_notSelected", _notSelected);
    fields.Optional("targetImage", targetImage);
    fields.Optional("selected", selected);
    fields.Method("Click", this, &CategoryButton::Click);
}

void CategoryButton::Awake() {
    if (targetImage) return;
    targetImage = GetComponentInChildren<Image>();
    if (selected) targetImage->SetColor(_selected);
}

void CategoryButton::OnEnable() {
    onClick += {this, &CategoryButton::OnItemClick};
}

void CategoryButton::OnDisable() {
    onClick -= {this, &CategoryButton::OnItemClick};
}

void CategoryButton::OnItemClick(Ref<CategoryButton> target) {
    // Exactly one button can equal the target, so the others clear their mark in the same round. A
    // disabled button has stopped listening and keeps its former tint.
    selected = target == this;
    Log::Error(selected ? "OnItemClick  Color.black" : "OnItemClick  Color.white");
    targetImage->SetColor(selected ? _selected : _notSelected);
}

void ApplyButton::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Method("Action", this, &ApplyButton::Action);
}

}  // namespace NailsPaint
