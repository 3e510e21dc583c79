/*
 * Sends a released doll down to a landing point and parents her to the placeholder found there.
 * FindFloorBelow picks the point, StepInFrontOfFurniture may lower it, and Fall runs the tween
 * towards it. The point and the placeholder are kept between falls, so a search that hits nothing
 * leaves the previous ones in force. A new drag kills the running tween through EndFall.
 */
#include "game/interaction/dolls/house/falling_character_on_floor.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/features/drag/drag.h"
#include "game/house/common/markers.h"
#include "game/house/interior/base_interior_item.h"

using namespace engine;

ENGINE_COMPONENT(FallingCharacterOnFloor);

namespace {

constexpr Vec2 kDown{0.f, -1.f};
constexpr float kSecondsPerUnit = 0.2f;
constexpr float kSilentFallHeight = 1.f;

}  // namespace

void FallingCharacterOnFloor::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Optional("_offsetY", _offsetY);
    fields.Optional("_offsetUpCheck", _offsetUpCheck);
    fields.Optional("_targetLayerMaskObstacle", _targetLayerMaskObstacle);
    fields.Optional("_targetLayerMaskPlaceHolder", _targetLayerMaskPlaceHolder);
    fields.Inject(this, &FallingCharacterOnFloor::Construct);
}

void FallingCharacterOnFloor::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void FallingCharacterOnFloor::Awake() {
    _drag = GetComponent<Game::Features::DragFeature::Drag>();
    // For good, not while enabled: a seat that she falls past disables this component.
    _drag->OnStartMoving += {this, &FallingCharacterOnFloor::EndFall};
}

// Uses the Drag that Awake looked up, so Awake has to run first. OnDisable takes the listener off
// again, so a disabled component starts no fall.
void FallingCharacterOnFloor::OnEnable() {
    _drag->OnStopMoving += {this, &FallingCharacterOnFloor::OnStopMovingAction};
}

void FallingCharacterOnFloor::OnDisable() {
    _drag->OnStopMoving -= {this, &FallingCharacterOnFloor::OnStopMovingAction};
}

void FallingCharacterOnFloor::OnStopMovingAction() {
    Log::Info("Action");
    if (!IsInteraction()) return;

    FindFloorBelow(Owner()->Position());
    StepInFrontOfFurniture();
    if (!HasTarget()) {
        Log::Error("_targetPoint == Vector3.zero");
        FindFloorBelow(Owner()->Position() + _offsetUpCheck);
        // Last resort when both searches leave the point at the origin: the middle of the camera's
        // view, at depth 0.
        if (!HasTarget()) _targetPoint = {Vec2(Camera::Main()->Owner()->Position()), 0.f};
        StepInFrontOfFurniture();
    }
    Fall();
}

// A Floor hit ends the search at once. Without one, the last placeholder in hit order wins: a seat
// followed by a floor gives the floor, a seat alone gives the seat.
void FallingCharacterOnFloor::FindFloorBelow(Vec2 origin) {
    for (const auto& hit : Physics::RaycastAll(origin, kDown, kUnlimited, _targetLayerMaskPlaceHolder)) {
        const auto placeholder = hit.collider->GetComponent<Placeholder>();
        if (!placeholder) continue;
        _targetPoint = {hit.point, 0.f};
        _currentPlaceHolder = placeholder;
        if (placeholder->Type() == TypePlaceHolder::Floor) return;
    }
}

void FallingCharacterOnFloor::StepInFrontOfFurniture() {
    const Vec2 position = Owner()->Position();
    // Subtracting the default -0.5 lengthens the ray: a doll 3 units above the point searches 3.5
    // units down.
    const float reach = glm::distance(position, Vec2(_targetPoint)) - _offsetY;
    for (const auto& hit : Physics::RaycastAll(position, kDown, reach, _targetLayerMaskObstacle)) {
        const Ref<SceneObject> item = hit.collider->Owner();
        // The point only ever moves down, so with several pieces the lowest origin wins: from y =
        // -1, items at -1.4 and -1.2 leave it at -1.4.
        if (!item->GetComponent<BaseInteriorItem>() || _targetPoint.y <= item->Position().y) continue;
        _targetPoint.y = item->Position().y;
        Log::Info(fmt::format("_targetPoint.y > obstacle.transform.position.y {}  NEW POS Y = {} ", item->Name(),
                              _targetPoint.y));
    }
}

// The origin stands for "no point yet". The length is compared squared, so 1e-10 means within
// 0.00001 units of it.
bool FallingCharacterOnFloor::HasTarget() const {
    constexpr float kNowhere = 1e-10f;
    return glm::dot(_targetPoint, _targetPoint) >= kNowhere;
}

void FallingCharacterOnFloor::Fall() {
    // One release can ask twice, through the drag and through the idle state.
    EndFall();
    const Vec2 position = Owner()->Position();
    // Time grows with distance, which keeps the average speed equal: 3 units take 0.6 seconds.
    const float seconds = kSecondsPerUnit * glm::distance(position, Vec2(_targetPoint));
    _fall = tween::Move(Owner(), _targetPoint, seconds).SetEase(Ease::InBack);
    // Drops of one unit or less get no completion callback, so they neither play the sound nor
    // raise OnMoveComplete.
    if (position.y - _targetPoint.y > kSilentFallHeight && Owner()->IsActiveSelf()) {
        _fall.OnComplete({this, &FallingCharacterOnFloor::Land});
    }
    Owner()->SetParent(_currentPlaceHolder ? _currentPlaceHolder->Owner() : nullptr);
}

void FallingCharacterOnFloor::Land() {
    _soundService->Play("SFX_put_character");
    OnMoveComplete();
}
