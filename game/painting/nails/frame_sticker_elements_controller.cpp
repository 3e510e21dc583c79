/*
 * Spawns decorations on the working nail, resizes and turns the targeted one, and removes those
 * that are dragged away. Spawn adds each frame to allFrames and makes it the scene's TargetItem,
 * which pinching, twisting and Close then act on. When the nail is finished, SetFramesFianalLayer
 * has to run before Apply, because Apply destroys the frames and empties the list.
 */
#include "game/painting/nails/frame_sticker_elements_controller.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "game/painting/nails/nails_state_controller.h"
#include "game/painting/nails/paint_processes_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::FrameStickerElementsController);

namespace NailsPaint {
namespace {

using Frames = FrameStickerElementsController;

constexpr int kMostStickers = 6;
constexpr float kThrowAwayDistance = 5.f;
constexpr Color kFirstStencilColor{0.93f, 0.64f, 0.78f, 1.f};

}  // namespace

void FrameStickerElementsController::Describe(Fields& fields) {
    fields.Required("_paintSceneController", _paintSceneController);
    fields.Required("frameTemplate", frameTemplate);
    fields.Required("particleTemplate", particleTemplate);
    fields.Required("parentAccessory", parentAccessory);
    fields.Method("ResetColour", this, &Frames::ResetColour);
    fields.Method("OnChangeSliderRotationValue", this, &Frames::OnChangeSliderRotationValue);
    fields.Method("OnChangeSliderScaleValue", this, &Frames::OnChangeSliderScaleValue);
}

void FrameStickerElementsController::OnEnable() {
    Frame::dropItem += {this, &Frames::OnDrop};
    // Both pinch events share one handler, and the sign decides whether the frame shrinks or
    // grows.
    Gestures::PinchIn += {this, [this](const Gesture& gesture) { Pinch(gesture, -1); }};
    Gestures::PinchOut += {this, [this](const Gesture& gesture) { Pinch(gesture, 1); }};
    // Pinch and twist each pass their own flag by reference, so ending one leaves the other under
    // way.
    Gestures::PinchEnd += {this, [this] { EndGesture(isPinchStart); }};
    Gestures::Twist += {this, &Frames::OnTwist};
    Gestures::TwistEnd += {this, [this] { EndGesture(isTwistStart); }};
}

void FrameStickerElementsController::Start() {
    _paintSceneController->PaintController->setStickersColor += {this, &Frames::OnSetStickersColor};
}

void FrameStickerElementsController::OnDisable() {
    Frame::dropItem.RemoveAllOf(this);
    for (auto* gesture :
         {&Gestures::PinchIn, &Gestures::PinchOut, &Gestures::PinchEnd, &Gestures::Twist, &Gestures::TwistEnd})
        gesture->RemoveAllOf(this);
}

void FrameStickerElementsController::Spawn(const SpritePtr& sprite, NailStyle style, Color color, float scale) {
    const Ref<SceneObject> object =
        Instantiate(frameTemplate, targetNailPosition, Euler({0, 0, sliderRotationAngle}), parentAccessory);
    Instantiate(particleTemplate, targetNailPosition);
    currentItem = object->GetComponent<Frame>();
    // The counter is raised before use, so a new frame is ordered above the earlier ones.
    currentItem->ChangeOrder(++Tools().order);
    currentItem->SetStyle(style);
    currentItem->SetSticker(sprite);
    currentItem->SetColour(color);
    // Makes the new frame the target at once, so it can be pinched or twisted without being tapped
    // first.
    currentItem->Show(object);
    object->SetLocalScale({scale, scale, 1});
    // TouchController looks up the Frame as it wakes, so the object must already carry one, which
    // comes with the template.
    object->AddComponent<TouchController>();
    object->AddComponent<PolygonCollider>();

    allFrames.push_back(currentItem);
    // The nail counts as coloured as soon as a decoration lies on it, even before Apply.
    Nails().SetCurrentNailClearState(false);
    Nails().SetCurrentNailColoredState(true);
}

void FrameStickerElementsController::On_FrameSpawnSticker(const SpritePtr& sprite, Vec3 position, NailStyle style) {
    // Stickers and stones share the six places, and a seventh request is ignored. Stencils do not
    // count.
    if (countStickers >= kMostStickers) return;
    // Stored before spawning, since Spawn places the frame there and OnDrop later measures from
    // it.
    targetNailPosition = position;
    Spawn(sprite, style, Color::White(), MinScaleStickers);
    ++countStickers;
}

void FrameStickerElementsController::On_FrameSpawnTrafaret(const SpritePtr& sprite) {
    targetNailPosition = _paintSceneController->GetCurrentGameNailPosition();
    Spawn(sprite, NailStyle::TRAFARET, memoriedColor, MaxScale);
}

void FrameStickerElementsController::On_ChangeItem(const SpritePtr& sprite) {
    // Needs a stencil on the nail, since Trafaret is set when one is shown.
    _paintSceneController->Trafaret->GetComponent<Frame>()->SetSticker(sprite);
}

void FrameStickerElementsController::OnDrop(Vec3 position) {
    // Depth is ignored. With the nail at (0, 0), a drop at (3, 4) is exactly 5 away and stays,
    // while one at (4, 4) is about 5.66 away and is removed.
    if (glm::distance(Vec2(position), Vec2(targetNailPosition)) > kThrowAwayDistance) Close();
}

void FrameStickerElementsController::Close() {
    const Ref<SceneObject> target = _paintSceneController->TargetItem;
    if (!target) return;
    const Ref<Frame> frame = target->GetComponent<Frame>();
    OnSetStickersColor(frame->GetColour());
    // Gives back one of the six places; a stencil never took one.
    if (frame->Style() != NailStyle::TRAFARET) --countStickers;
    frame->Hide();
    // Leaves the list before it is destroyed, so that SetFramesFianalLayer and DeleteFrames do not
    // meet a dead frame.
    std::erase(allFrames, frame);
    Destroy(target);
}

void FrameStickerElementsController::SetFramesFianalLayer() {
    for (const auto& frame : allFrames) frame->SetFinalLayer();
}

void FrameStickerElementsController::Apply() {
    // With no frames the nail is not marked as painted and the remembered colour stays as it was.
    if (allFrames.empty()) return;
    // The next stencil spawns in memoriedColor, so it starts with the colour in use now.
    memoriedColor = targetColor;
    DeleteFrames();
    countStickers = 0;
    Nails().MarkPainted();
    // The target was among the destroyed frames, and a later gesture must not reach it.
    _paintSceneController->TargetItem = nullptr;
}

void FrameStickerElementsController::DeleteFrames() {
    for (const auto& frame : allFrames) Destroy(frame->Owner());
    allFrames.clear();
}

void FrameStickerElementsController::ResetMemoriedColor() {
    if (Painting::SameColor(memoriedColor, kNoColorYet)) memoriedColor = kFirstStencilColor;
    // Keeps the two in step, so that an Apply with no new colour chosen stores the same one again.
    targetColor = memoriedColor;
}

bool FrameStickerElementsController::MayTransform(const Gesture& gesture) const {
    // More than one touch is required here and exactly one for dragging, so a frame is not moved
    // and transformed by the same gesture.
    return _paintSceneController->TargetItem && _paintSceneController->IsDecorating() && gesture.touchCount > 1;
}

void FrameStickerElementsController::Pinch(const Gesture& gesture, float direction) {
    if (!MayTransform(gesture)) return;
    isPinchStart = true;
    // The lower limit follows the painting state, not the target's own style. Any state other than
    // stencils or stickers uses the limit for stones.
    MinScale = _paintSceneController->CheckState(PaintingState::TRAFARETS)  ? MinScaleTrafarets
               : _paintSceneController->CheckState(PaintingState::STICKERS) ? MinScaleStickers
                                                                            : MinScaleStones;
    const Ref<SceneObject> target = _paintSceneController->TargetItem;
    // The change is scaled by frame time. With a delta of 0.02 s, a pinch of 10 and a speed of
    // 0.5, a scale of 1 becomes 1.1 outwards or 0.9 inwards, before clamping.
    const Vec2 scale = Vec2(target->LocalScale()) + direction * Time::Delta() * gesture.deltaPinch * speed;
    target->SetLocalScale({glm::clamp(scale, MinScale, MaxScale), 1});
    zoomOut();
}

void FrameStickerElementsController::OnTwist(const Gesture& gesture) {
    if (!MayTransform(gesture)) return;
    isTwistStart = true;
    const Ref<SceneObject> target = _paintSceneController->TargetItem;
    // The twist is added to the present angle: 30 degrees and a twist of 5 give 35.
    target->SetEulerAngles({0, 0, target->EulerAngles().z + gesture.twistAngle});
    twist();
}

void FrameStickerElementsController::EndGesture(bool& isUnderWay) {
    // The flag is set only by a gesture that passed MayTransform, so the end of any other is
    // ignored.
    if (!isUnderWay || !_paintSceneController->IsDecorating()) return;
    isUnderWay = false;
    // A finger may still be resting on the frame. Taking hold afresh stops the frame from jumping
    // when dragging resumes.
    if (const auto target = _paintSceneController->TargetItem) target->GetComponent<TouchController>()->SetInitialPos();
}

}  // namespace NailsPaint
