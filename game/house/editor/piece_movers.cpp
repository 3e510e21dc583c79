/*
 * Works out where a held object goes. `FurnitureDrag` fixes an offset when the move starts and
 * applies it to each position it is given, while `FollowToPointer` simply copies the pointer every
 * frame until it is stopped.
 */
#include "game/house/editor/piece_movers.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

using namespace engine;

ENGINE_COMPONENT(FurnitureDrag);
ENGINE_COMPONENT(FollowToPointer);
ENGINE_COMPONENT(StopFollowOnPointerUp);

namespace {

constexpr float kDepthPerHeight = 0.01f;

}  // namespace

void FurnitureDrag::Describe(Fields& fields) {
    fields.Required("_min", _min);
    fields.Required("_max", _max);
}

void FurnitureDrag::StartMove() {
    // Without a press in this frame, the collider's centre stands in for the held spot. A piece at
    // (2, 0) pressed at (2.5, 1) gets a grip of (-0.5, -1).
    const Vec2 heldAt =
        Input::PointerDown() ? Camera::Main()->PointerInWorld() : GetComponent<Collider>()->Bounds().Center();
    _grip = Vec2(Owner()->Position()) - heldAt;
    Drag::StartMove();
}

void FurnitureDrag::Move(Vec3 position) {
    // The limits apply to the origin, after the grip is added. An origin at height -3 gets a depth
    // of -0.03.
    const Vec2 at = glm::clamp(Vec2(position) + _grip, _min, _max);
    Drag::Move({at, at.y * kDepthPerHeight});
}

void FollowToPointer::Describe(Fields& fields) {
    fields.Method("StartFollow", this, &FollowToPointer::StartFollow);
    fields.Method("StopFollow", this, &FollowToPointer::StopFollow);
}

void FollowToPointer::Update() {
    if (_isFollowing) Owner()->SetPosition({Camera::Main()->PointerInWorld(), 0.f});
}

void StopFollowOnPointerUp::Describe(Fields& fields) {
    fields.Required("_followToPointer", _followToPointer);
}

void StopFollowOnPointerUp::OnPointerUp(PointerEvent&) {
    Log::Info("StopFollowOnPointerUp OnPointerUp");
    _followToPointer->StopFollow();
}
