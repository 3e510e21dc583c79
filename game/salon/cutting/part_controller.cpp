/*
 * Turns a drag into scissors that travel along a polyline. The points are read once in Awake;
 * after that each drag event projects the pointer onto the stretch following the last reached
 * point and broadcasts the result. Coming within 0.1 of that stretch's far end opens the next one.
 * The events and the scissors position are static, so listeners need no reference to the
 * component.
 */
#include "game/salon/cutting/part_controller.h"

#include "engine/assets/fields.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

using namespace engine;

ENGINE_COMPONENT(CreateCloth::PartController);

namespace CreateCloth {

namespace {

constexpr float kReachDistance = 0.1f;
constexpr float kShortestSegment = 0.00001f;

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // Two coinciding points would make the division below a division by zero.
    if (length <= kShortestSegment) return from;
    return Lerp(from, to, glm::dot(point - from, along / length) / length);
}

}  // namespace

void PartController::Describe(Fields& fields) {
    fields.Required("pointsHolder", pointsHolder);
}

void PartController::Awake() {
    for (const auto& point : pointsHolder->Children()) path.push_back(point->Position());
}

void PartController::OnEnable() {
    Gestures::Drag += {this, &PartController::Cut};
    Gestures::DragEnd += {this, &PartController::Pause};
}

void PartController::OnDisable() {
    Gestures::Drag -= {this, &PartController::Cut};
    Gestures::DragEnd -= {this, &PartController::Pause};
}

void PartController::Cut() {
    if (isFinished) return;
    // The last stretch is cut for her.
    if (reachedCounter + 2 >= path.size()) {
        finished();
        isFinished = true;
        return;
    }
    const Vec2 finger = Camera::Main()->PointerInWorld();
    const Vec3 next = path[reachedCounter + 1];
    scissorsPosition = {NearestOnSegment(path[reachedCounter], next, finger), 0.f};
    pointChanged(scissorsPosition);
    if (glm::distance(scissorsPosition, next) < kReachDistance) ++reachedCounter;
}

}  // namespace CreateCloth
