/*
 * Lets a salon prop be dragged about and drops it on to a surface when it is let go. The pointer
 * handlers pass to DragItem unless the press began while the camera was moving, and a release
 * leads to FallDown. The different falls all ask BeginFall for a level, which also locks the prop,
 * and then start a tween that ends in Land, which unlocks it. Update cuts a drag short at the
 * border of the salon.
 */
#include "game/salon/hub/beauty_salon_dragitem.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/flow/audio/sound_service.h"
#include "game/house/camera/camera_controller.h"
#include "game/salon/hub/surface_levels.h"

using namespace engine;

ENGINE_COMPONENT(BeautySalonDragitem);

namespace {
constexpr float kHopHeight = 3.f;
}

void BeautySalonDragitem::Describe(Fields& fields) {
    DragItem::Describe(fields);
    fields.Optional("_soundFalling", _soundFalling);
    fields.Optional("_duration", _duration);
    fields.Inject(this, &BeautySalonDragitem::Construct);
}

void BeautySalonDragitem::Update() {
    if (!_isDragging || _inHand) return;
    const auto border = SalonFall::BorderPassed(Owner()->Position().x);
    if (!border) return;

    // Held in a local, so that the release below still has the event whatever ResetPointerDrag
    // does to the member.
    const auto event = _eventData;
    _isDragging = false;
    ResetPointerDrag();
    // The finger has lost it, so lifting that finger is no second release.
    event->pointerPress = nullptr;
    Owner()->SetPosition({*border, Owner()->Position().y, 0.f});
    // Must start before OnPointerUp: the FallDown in there then finds _isFalling set and does not
    // replace this sideways fall with a vertical one.
    FallDownToTargetX(*border);
    OnPointerUp(*event);
}

void BeautySalonDragitem::OnPointerDown(PointerEvent& event) {
    // Decided once, at the press. A camera that stops half-way through the gesture does not bring
    // the prop back into play.
    _isCameraMove = Zelvaro::Map::CameraController::IsMoving();
    if (!_isCameraMove) DragItem::OnPointerDown(event);
}

void BeautySalonDragitem::OnBeginDrag(PointerEvent& event) {
    if (!_isCameraMove) DragItem::OnBeginDrag(event);
}

void BeautySalonDragitem::OnDrag(PointerEvent& event) {
    if (!_isCameraMove) DragItem::OnDrag(event);
}

void BeautySalonDragitem::OnPointerUp(PointerEvent& event) {
    DragItem::OnPointerUp(event);
    if (!_isCameraMove) FallDown();
}

void BeautySalonDragitem::OnPointerClick(PointerEvent& event) {
    if (!_isCameraMove) DragItem::OnPointerClick(event);
}

void BeautySalonDragitem::OnEndDrag(PointerEvent& event) {
    if (!_isCameraMove) DragItem::OnEndDrag(event);
}

void BeautySalonDragitem::FallDown() {
    // A release may have switched the prop off, as when it is worn or drunk, and then no fall may
    // begin.
    if (!Owner()->IsActiveInHierarchy()) return;
    const auto level = BeginFall(Owner()->Position().y);
    if (!level) return;
    if (!_soundFalling.empty()) SoundService->Play(_soundFalling);
    Bounce(tween::MoveY(Owner(), *level, _duration));
}

void BeautySalonDragitem::FallDown(float offset) {
    const auto level = BeginFall(Owner()->Position().y + offset);
    if (!level) return;
    Log::Info(fmt::format("{} falls to {}", Owner()->Name(), *level));
    Bounce(tween::MoveY(Owner(), *level, _duration));
}

void BeautySalonDragitem::FallDownToTargetX(float x) {
    if (const auto level = BeginFall(Owner()->Position().y)) Bounce(tween::Move(Owner(), {x, *level, 0.f}, _duration));
}

void BeautySalonDragitem::FallDownToTargetY(float y) {
    if (const auto level = BeginFall(y)) Bounce(tween::MoveY(Owner(), *level, _duration));
}

void BeautySalonDragitem::FallDownBlendable(float x, float y) {
    const auto level = BeginFall(y);
    if (!level) return;
    const Vec3 from = Owner()->Position();
    // Both tweens are additive and last equally long. With the default 0.5 the crossing takes 1
    // second, while the hop rises 3 units in 0.5 and comes back in 0.5, adding nothing to the
    // final place.
    tween::AdditiveMoveBy(Owner(), {x - from.x, *level - from.y, 0.f}, 2.f * _duration);
    tween::AdditiveMoveBy(Owner(), {0.f, kHopHeight, 0.f}, _duration)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete({this, &BeautySalonDragitem::Land});
}

std::optional<float> BeautySalonDragitem::BeginFall(float fromHeight) {
    if (_isFalling) return std::nullopt;
    Owner()->SetEulerAngles(Vec3(0.f));
    const Vec3 position = Owner()->Position();
    // The search starts from fromHeight, but the check below measures from where the prop really
    // is.
    const float level = PlaygroundLevelContainer::GetNearestYLevelForItem({position.x, fromHeight});
    if (!SalonFall::IsFarFromGround(position.y, level)) {
        // No Land will follow, so the drawing order is put back here.
        SetDeafultOrder();
        return std::nullopt;
    }
    // From here on the caller has to start a tween that ends in Land. Nothing else clears this
    // flag, and a prop that keeps it never falls again.
    _isFalling = true;
    SetInteractiveFalse();
    return level;
}

void BeautySalonDragitem::Bounce(Tween move) {
    CallAfter(SalonFall::kBackInOrderShare * _duration, {this, &DragItem::SetDeafultOrder});
    move.SetEase(Ease::OutBounce).OnComplete({this, &BeautySalonDragitem::Land});
}

void BeautySalonDragitem::Land() {
    _isFalling = false;
    SetDeafultOrder();
    SetInteractiveTrue();
}
