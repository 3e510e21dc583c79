/*
 * Draws a loose decoration with its faint twin and lets one finger move it. Frame follows the
 * scene's events to become touchable or not, and tells the scene which object is the current
 * target. TouchController drives it: a touch posts the tap and makes the frame the target, holding
 * moves the object, and lifting posts the drop with the final position.
 */
#include "game/painting/nails/frame.h"

#include "engine/assets/fields.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/painting/nails/paint_processes_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::Frame);
ENGINE_COMPONENT(NailsPaint::TouchController);

namespace NailsPaint {

constexpr float kFaintAlpha = 0.2f;

void Frame::Describe(Fields& fields) {
    fields.Required("Sticker", Sticker);
    fields.Required("StickerHide", StickerHide);
    fields.Optional("_nailZoneLayerNumber", _nailZoneLayerNumber);
}

void Frame::OnEnable() {
    const auto scene = PaintSceneController::Instance();
    Tools().setStickersColor += {this, &Frame::OnSetStickersColor};
    scene->allItemsOff += {this, &Frame::Off};
    scene->itemsOn += {this, &Frame::On};
}

void Frame::OnDisable() {
    const auto scene = PaintSceneController::Instance();
    // The scene controller may be gone before its frames when the scene closes. OnEnable makes no
    // such check, so the controller must exist by the time a frame is enabled.
    if (!scene) return;
    Tools().setStickersColor.RemoveAllOf(this);
    scene->allItemsOff.RemoveAllOf(this);
    scene->itemsOn.RemoveAllOf(this);
}

void Frame::SetSticker(const SpritePtr& sprite) {
    Sticker->sprite = StickerHide->sprite = sprite;
}

void Frame::SetColour(Color color) {
    Sticker->color = color;
    // The twin takes the colour but not its alpha, which is why GetColour reads Sticker instead.
    StickerHide->color = color.WithAlpha(kFaintAlpha);
}

Color Frame::GetColour() const {
    return Sticker->color;
}

void Frame::OnSetStickersColor(Color color) {
    // Only stencils follow the paint colour; stickers and stones keep the one they were spawned
    // with.
    if (style == NailStyle::TRAFARET) SetColour(color);
}

void Frame::ChangeOrder(int order) {
    Sticker->sortingOrder = order;
    StickerHide->sortingOrder = order - 1;
}

void Frame::SetFinalLayer() {
    Sticker->Owner()->SetLayer(_nailZoneLayerNumber);
    StickerHide->Owner()->SetLayer(_nailZoneLayerNumber);
    // The faint twin would leave a ghost on the finger.
    Off();
}

void Frame::SetTouchable(bool touchable) {
    // Looked up on each call, because the collider is added to the object only after the frame has
    // been created. One must be there by the time this runs.
    coll = GetComponent<Collider>();
    coll->SetEnabled(touchable);
    StickerHide->color.a = touchable ? kFaintAlpha : 0;
}

void Frame::Off() {
    SetTouchable(false);
}

void Frame::On(NailStyle wanted) {
    if (wanted == style) SetTouchable(true);
}

void Frame::Show(Ref<SceneObject> object) {
    PaintSceneController::Instance()->TargetItem = object;
    // A stencil is remembered separately, so its picture can still be swapped when another frame
    // has become the target.
    if (style == NailStyle::TRAFARET) PaintSceneController::Instance()->Trafaret = object;
}

void Frame::Hide() {
    PaintSceneController::Instance()->TargetItem = nullptr;
}

void TouchController::OnEnable() {
    Gestures::TouchStart += {this, &TouchController::OnTouchStart};
    Gestures::TouchHeld += {this, &TouchController::OnTouchHeld};
    Gestures::TouchUp += {this, &TouchController::OnTouchUp};
}

void TouchController::OnDisable() {
    Gestures::TouchStart.RemoveAllOf(this);
    Gestures::TouchHeld.RemoveAllOf(this);
    Gestures::TouchUp.RemoveAllOf(this);
}

void TouchController::SetInitialPos() {
    // With the finger at (3, 2) and the frame at (1, 1) this stores (2, 1). Moving the finger to
    // (5, 2) then puts the frame at (3, 1), so its centre does not snap to the finger.
    initialPos = Camera::Main()->PointerInWorld() - Vec2(Owner()->Position());
}

bool TouchController::MayDrag(const Gesture& gesture) {
    return gesture.touchCount == 1 && PaintSceneController::Instance()->IsDecorating();
}

void TouchController::OnTouchStart(const Gesture& gesture) {
    // The gesture events are shared by all frames, so each one checks whether the touch is on its
    // own object.
    IsMoveStart = MayDrag(gesture) && IsTouchOn(gesture, Owner());
    if (!IsMoveStart) return;
    frameComponent->PostEventTapOnItem();
    frameComponent->Show(Owner());
    SetInitialPos();
}

void TouchController::OnTouchHeld(const Gesture& gesture) {
    if (!IsMoveStart) return;
    // While a second finger rests on the screen the frame stays put, and must not jump when it lifts.
    if (MayDrag(gesture))
        Owner()->SetPositionXY(Camera::Main()->PointerInWorld() - initialPos);
    else
        SetInitialPos();
}

void TouchController::OnTouchUp(const Gesture& gesture) {
    if (gesture.pickedObject != Owner()) return;
    SetInitialPos();
    // A lift reported with more than one touch does not end the drag, which goes on from the hold
    // just renewed. A lift without a drag posts no drop.
    if (gesture.touchCount != 1 || !IsMoveStart) return;
    IsMoveStart = false;
    frameComponent->PostEventDropItem();
}

}  // namespace NailsPaint
