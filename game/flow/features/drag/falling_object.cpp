/*
 * Drops a released object onto a support below it. `Action` runs when the drag stops, looks
 * downwards for a `Placeholder`, and tweens the owner to the point it hit; `Land` then makes the
 * owner a child of that support. Interaction is off during the fall, and comes back through `Land`
 * or, when the object is picked up in mid-air, through `Catch`.
 */
#include "game/flow/features/drag/falling_object.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "game/house/common/markers.h"
#include "game/house/interior/base_interior_item.h"

using namespace engine;

ENGINE_COMPONENT(FallingObject);

namespace {

constexpr Vec2 kDown{0.f, -1.f};
// A steady rate, so the length of the fall depends on its height: 3 units take 0.6 seconds.
constexpr float kSecondsPerUnit = 0.2f;

}  // namespace

void FallingObject::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Optional("_ease", _ease);
    fields.Optional("_targetLayerMaskObstacle", _targetLayerMaskObstacle);
    fields.Optional("_targetLayerMaskPlaceHolder", _targetLayerMaskPlaceHolder);
}

void FallingObject::OnEnable() {
    _drag = GetComponent<Game::Features::DragFeature::Drag>();
    _drag->OnStartMoving += {this, &FallingObject::Catch};
    _drag->OnStopMoving += {this, &FallingObject::Action};
}

void FallingObject::OnDisable() {
    if (!_drag) return;
    _drag->OnStartMoving -= {this, &FallingObject::Catch};
    _drag->OnStopMoving -= {this, &FallingObject::Action};
}

void FallingObject::Action() {
    if (!IsInteraction()) return;
    FindSupport();
    if (!_currentPlaceHolder) return;

    Interact(false);
    // Must come before the distance is measured, because it can lower the target.
    if (_currentPlaceHolder->Type() == TypePlaceHolder::Floor) StepInFrontOfFurniture();
    const float distance = glm::distance(Vec2(Owner()->Position()), Vec2(_targetPoint));
    _fall = tween::Move(Owner(), _targetPoint, distance * kSecondsPerUnit)
                .SetEase(_ease)
                .OnComplete({this, &FallingObject::Land});
}

// When nothing is hit, neither the target nor the support is touched, so those of the previous
// drop stay in force and `Action` moves the object there.
void FallingObject::FindSupport() {
    for (const RaycastHit& hit :
         Physics::RaycastAll(Owner()->Position(), kDown, kUnlimited, _targetLayerMaskPlaceHolder)) {
        const auto support = hit.collider->GetComponent<Placeholder>();
        // A support belonging to the object itself is passed over, or it would try to land on its
        // own surface.
        if (!support || support->Owner()->IsChildOf(Owner())) continue;
        _targetPoint = {hit.point, 0.f};
        _currentPlaceHolder = support;
        Log::Info("HIT PLACE HOLDER");
        return;
    }
}

void FallingObject::StepInFrontOfFurniture() {
    const Vec2 from = Owner()->Position();
    const float reach = glm::distance(from, Vec2(_targetPoint));
    for (const RaycastHit& hit : Physics::RaycastAll(from, kDown, reach, _targetLayerMaskObstacle)) {
        if (!hit.collider->GetComponent<BaseInteriorItem>()) continue;
        const Ref<SceneObject> piece = hit.collider->Owner();
        Log::Info("HIT obstacle " + piece->Name() + " ");
        // The target only ever goes down, so the lowest piece decides, whatever the order of hits.
        // From a floor point at y = -2, pieces at -2.5 and -3 give -3, while one at -1 changes
        // nothing.
        if (_targetPoint.y <= piece->Position().y) continue;
        _targetPoint.y = piece->Position().y;
        Log::Info(fmt::format("_targetPoint.y > obstacle.transform.position.y {}  NEW POS Y = {} ", piece->Name(),
                              _targetPoint.y));
    }
}

void FallingObject::Land() {
    if (_currentPlaceHolder) Owner()->SetParent(_currentPlaceHolder->Owner());
    Interact(true);
}

/// Caught in mid-air: the fall must not pull it out of the child's hand, or keep it from falling again.
void FallingObject::Catch() {
    if (!_fall.IsActive()) return;
    _fall.Kill();
    Interact(true);
}
