/*
 * Moves a doll about the salon: she is dragged, falls, sits on chairs, waits at doors and has her
 * place saved. Trigger events record in _interaction, and in the door or seat beside it, what she
 * is over; OnPointerUp then acts on that record. Picking her up clears it and stops a fall or a
 * sitting movement still under way. SavePosition stores her place and pose, and LoadProgress seats
 * her again if that place belongs to a chair.
 */
#include "game/salon/hub/dolly_beauty_salon.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/common/vector_extensions.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/house/switching/scene_switcher.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/dolls/random_character.h"
#include "game/salon/hub/saved_positions.h"
#include "game/salon/hub/scene_transition.h"
#include "game/salon/hub/surface_levels.h"

using namespace engine;
using Zelvaro::BeautySalonRework::SceneTransition;

ENGINE_COMPONENT(DollyBeautySalon);

namespace {

/// A seat point floats this far above its cushion.
constexpr float kSeatDepth = 1.5f;
constexpr float kSitDelay = 0.1f;
constexpr float kSitSeconds = 0.5f;
/// A shorter drop makes no sound.
constexpr float kLongFall = 2.f;

void SetLayerAllTheWayDown(Ref<SceneObject> object, int layer) {
    object->SetLayer(layer);
    // A layer belongs to one object, so her children need it set as well, at whatever depth.
    for (const auto& child : object->Children()) SetLayerAllTheWayDown(child, layer);
}

}  // namespace

void DollyBeautySalon::Describe(Fields& fields) {
    CharacterDrag::Describe(fields);
    fields.Optional("_defaultGOLayer", _defaultGOLayer);
    fields.Optional("_photoLayer", _photoLayer);
    fields.Required("_handPosition", _handPosition);
    fields.Required("_accessoriesSR", _accessoriesSR);
    fields.Required("_characterCloth", _characterCloth);
    fields.Required("_characterAnimatorController", _characterAnimatorController);
    fields.Required("_randomCharacter", _randomCharacter);
    fields.Optional("_duration", _duration);
    fields.Inject(this, &DollyBeautySalon::Construct);
}

void DollyBeautySalon::OnEnable() {
    CharacterDrag::OnEnable();
    // These events are not tied to one doll, so OnDisable has to remove both handlers again.
    SceneSwitcher::OnFinishScene += {this, &DollyBeautySalon::SaveAsSheIs};
    PauseMenuButton::OnClickMenuButton += {this, &DollyBeautySalon::SaveAsSheIs};
}

void DollyBeautySalon::OnDisable() {
    CharacterDrag::OnDisable();
    SceneSwitcher::OnFinishScene -= {this, &DollyBeautySalon::SaveAsSheIs};
    PauseMenuButton::OnClickMenuButton -= {this, &DollyBeautySalon::SaveAsSheIs};
    // A doll switched off in mid-fall would otherwise keep _isFalling, and FallDown would return
    // at once after she comes back.
    StopFalling();
}

void DollyBeautySalon::Update() {
    if (!_isDragging) return;
    if (const auto border = SalonFall::BorderPassed(Owner()->Position().x)) ThrowBackFrom(*border);
}

void DollyBeautySalon::OnTriggerEnter(Collider& other) {
    OnTriggerStay(other);
    if (other.GetComponent<PhotoZone>()) SetLayerAllTheWayDown(Owner(), _photoLayer);
}

void DollyBeautySalon::OnTriggerStay(Collider& other) {
    const auto zone = other.GetComponent<IInteractiveZone>();
    if (!zone) return;
    _currInteractiveZone = zone;

    // A door answers only the doll it is waiting for. For another doll the zone is remembered, but
    // no door interaction begins.
    if (const auto door = other.GetComponent<SceneTransition>(); door && door->RandomCharacter() == _randomCharacter) {
        _interaction = Interaction::SceneTransiton;
        _door = door;
        _targetPosition = Vector3Extention::GetClosestPoint(Owner()->Position(), zone->_targetPositions())->Position();
    } else if (const auto chair = other.GetComponent<SittingItem>()) {
        _interaction = Interaction::SitOnChair;
        // Looked up again during the stay, so the seat follows her along a bench. With no free
        // seat the interaction remains SitOnChair, and Sit deals with the missing seat.
        _sitPosition = chair->NearestFreeSeat(Owner()->Position());
        if (_sitPosition) _targetPosition = _sitPosition->Position();
    }
}

void DollyBeautySalon::OnTriggerExit(Collider& other) {
    const auto zone = other.GetComponent<IInteractiveZone>();
    if (!zone) return;
    // Where zones overlap she may enter the next before leaving this one, and the newer zone must
    // survive.
    if (_currInteractiveZone == zone) _currInteractiveZone = nullptr;

    if (_door && _door->Owner() == zone->currObject()) {
        _door = nullptr;
        _interaction = Interaction::None;
        // Moved out of the doorway by something other than a finger, she has nothing to hold her
        // up.
        if (!_isDragging && IsActiveAndEnabled()) FallDown();
    } else if (other.GetComponent<SittingItem>()) {
        _interaction = Interaction::None;
        zone->DisableAction();
        _sitPosition = nullptr;
    } else if (other.GetComponent<PhotoZone>()) {
        SetLayerAllTheWayDown(Owner(), _defaultGOLayer);
    }
}

void DollyBeautySalon::OnPointerDown(PointerEvent& event) {
    if (!_isInteractive) return;
    // Goes before the base handler: it ends by restoring the default drawing order, which would
    // override an order that the base sets for the drag.
    StopFalling();
    CharacterDrag::OnPointerDown(event);
    ResetInteraction();
}

void DollyBeautySalon::ResetInteraction() {
    _sitPosition = nullptr;
    _interaction = Interaction::None;
    // The handle covers both the delay before sinking and the sinking itself, so one Kill stops
    // either.
    _sittingTween.Kill();
    Owner()->SetParent(nullptr);
    _characterAnimatorController->SetAnimation(AnimatorParameters::Idle2);
    SetInteractiveTrue();

    // Picking her up beside a door must not stop the wait of the doll whose turn it is.
    const bool isAnothersDoor = !_door && _currInteractiveZone.As<SceneTransition>();
    if (_currInteractiveZone && !isAnothersDoor) _currInteractiveZone->DisableAction();
}

void DollyBeautySalon::OnPointerUp(PointerEvent& event) {
    // An event without a pressed object cannot tell where she was let go, so ReturnToCard builds a
    // fresh one. If that is not over the viewport, or she is not interactive, the ordinary release
    // goes on.
    if (!event.pointerPress && ReturnToCard()) return;
    CharacterDrag::OnPointerUp(event);
    if (!_isInteractive) return;

    if (_interaction == Interaction::SitOnChair) {
        if (_currInteractiveZone) _currInteractiveZone->EnableAction();
        Sit();
    } else if (_interaction == Interaction::SceneTransiton) {
        TakePlaceAtDoor();
    } else if (!IsOverViewport(event)) {
        // Over the viewport she neither falls nor has her place in the room saved.
        FallDown();
        SaveAsSheIs();
    }
}

bool DollyBeautySalon::ReturnToCard() {
    const auto drop = EventSystem::MakeEvent();
    // She is under the pointer herself, so hits on her own objects are skipped to find what lies
    // behind her.
    const auto beneath =
        std::ranges::find_if(drop->hits, [this](const PointerHit& hit) { return !hit.object->IsChildOf(Owner()); });
    if (beneath != drop->hits.end()) drop->pointerEnter = beneath->object;
    if (!_isInteractive || !IsOverViewport(*drop)) return false;
    // Whoever hears of the release asks this event where it was.
    _eventData = drop;
    CharacterDrag::OnPointerUp(*drop);
    OnEndDrag(*drop);
    return true;
}

void DollyBeautySalon::Sit() {
    if (!_sitPosition) {
        // The chair had no free seat. She drops beside it like any doll let go in the open.
        _interaction = Interaction::None;
        FallDown();
        SaveAsSheIs();
        return;
    }
    Owner()->SetParent(_sitPosition);
    // With the seat as parent her local height is now 0, which lets the tween below use a plain
    // local target of -1.5.
    Owner()->SetPosition(_sitPosition->Position());
    // The callback puts the sinking tween into the same handle, replacing the finished delay. She
    // starts to sink after 0.1 seconds and is down 0.5 seconds later.
    _sittingTween = tween::DelayedCall(
        this, kSitDelay, [this] { _sittingTween = tween::LocalMoveY(Owner(), -kSeatDepth, kSitSeconds); });
    _characterAnimatorController->SetAnimation(AnimatorParameters::SitDown)->animationCallback = {
        this, [this] { _characterAnimatorController->SetAnimation(AnimatorParameters::SitIdle); }};
    // Saved as already sitting although SitDown has just begun, so that loading does not replay
    // the movement. The height saved is that of the seat point, before she sinks.
    SavePosition(AnimatorParameters::SitIdle);
    _soundService->Play("SFX_character_sit");
}

void DollyBeautySalon::TakePlaceAtDoor() {
    // SavePosition recognises a door by her standing on its point, so she has to be moved there
    // before the save.
    Owner()->SetPosition(_targetPosition);
    _door->EnableAction();
    CharacterSetInSceneTransition();
    SaveAsSheIs();
}

void DollyBeautySalon::ThrowBackFrom(float border) {
    const auto event = _eventData;
    _isDragging = false;
    ResetPointerDrag();
    Owner()->SetPosition({border, Owner()->Position().y, 0.f});
    // Started before the release, so that if this is a real fall, the FallDown reached from
    // OnPointerUp finds _isFalling set and leaves it alone.
    FallDownToTargetX(border);
    OnPointerUp(*event);
}

void DollyBeautySalon::FallDown() {
    if (_isFalling) return;
    const Vec3 position = Owner()->Position();
    const float level = PlaygroundLevelContainer::GetNearestMinYLevelForPlayer(position);
    // From height 3 over a level at 0 the drop is 3, so it counts as a fall and is heard. From 1.5
    // it is silent and the order is restored at once, but the tween below still brings her down.
    _isFalling = glm::distance(position, Vec3(position.x, level, 0.f)) >= kLongFall;
    if (_isFalling) {
        _soundService->Play("SFX_put_character");
    } else {
        SetDeafultOrder();
    }
    Bounce(tween::MoveY(Owner(), level, _duration));
}

void DollyBeautySalon::FallDownToTargetX(float x) {
    if (_isFalling) return;
    Owner()->SetEulerAngles(Vec3(0.f));
    const float level = PlaygroundLevelContainer::GetNearestMinYLevelForPlayer(Owner()->Position());
    _isFalling = SalonFall::IsFarFromGround(Owner()->Position().y, level);
    // Unlike FallDown, this starts no tween when she is close to the ground already.
    if (!_isFalling) return SetDeafultOrder();
    CallAfter(SalonFall::kBackInOrderShare * _duration, {this, &DragItem::SetDeafultOrder});
    Bounce(tween::Move(Owner(), {x, level, 0.f}, _duration));
}

void DollyBeautySalon::Bounce(Tween move) {
    // After a short drop _isFalling stays false and a second fall may begin, so the earlier tween
    // must go first or both would move her.
    _fallingTween.Kill();
    _fallingTween = move.SetEase(Ease::OutBounce).OnComplete({this, &DollyBeautySalon::StopFalling});
}

// Serves as the landing as well as the interruption, so both leave her in the same state: not
// falling, in default order and ready to be touched.
void DollyBeautySalon::StopFalling() {
    _fallingTween.Kill();
    _isFalling = false;
    SetDeafultOrder();
    SetInteractiveTrue();
}

void DollyBeautySalon::DrinkWater() {
    // She stays this way until the drinking animation calls back, and meanwhile Glass will not
    // give her another.
    SetInteractiveFalse();
    // Whoever is still settling into a chair will have settled by the end of the glass.
    const AnimatorParameters now = _characterAnimatorController->Parameter();
    const AnimatorParameters afterwards = now == AnimatorParameters::SitDown ? AnimatorParameters::SitIdle : now;
    GetComponent<Animator>()->SetBool("Seated", afterwards == AnimatorParameters::SitIdle);
    // Runs long after this method has returned, hence the copy of the pose rather than a
    // reference.
    const auto finish = [this, afterwards] {
        _characterAnimatorController->SetAnimation(afterwards);
        SetInteractiveTrue();
    };
    _characterAnimatorController->SetAnimation(AnimatorParameters::Drink)->animationCallback = {this, finish};
}

void DollyBeautySalon::CheckAccesoriesInHand() {
    _accessoriesSR->sprite = nullptr;
}

void DollyBeautySalon::SavePosition(AnimatorParameters parameter) {
    const auto& doors = SceneData::instanse->SceneTransitions();
    const auto door = std::ranges::find_if(
        doors, [this](const auto& zone) { return StandsOn(Owner(), zone->TargetPosition().at(0)); });
    // Standing at a door, she is saved at its LoadPosition instead of on the waiting point itself.
    const Vec3 place = (door != doors.end() ? (*door)->LoadPosition() : Owner())->Position();
    // None stands for whatever pose she is in now.
    if (parameter == AnimatorParameters::None) parameter = _characterAnimatorController->Parameter();
    SalonPositions::Put({_randomCharacter->UniqID(), place.x, place.y, place.z, EnumName(parameter)});
}

void DollyBeautySalon::LoadProgress(Progress&) {
    if (!Owner()->IsActiveSelf()) return;
    constexpr float kSamePlace = 0.05f;
    const Vec3 position = Owner()->Position();
    for (const auto& chair : FindAll<SittingItem>()) {
        const auto seat = chair->NearestFreeSeat(position);
        if (!seat) continue;
        // She may have been saved while still sinking in.
        const Vec3 below = seat->Position() - position;
        // For a seat at height 2 she is accepted from about 2.05 down to 0.45, which covers the
        // seat point, the full depth of 1.5 and a margin of 0.05 at either end. Sideways just the
        // margin is allowed.
        if (std::abs(below.x) > kSamePlace || below.y < -kSamePlace || below.y > kSeatDepth + kSamePlace) continue;
        Owner()->SetParent(seat);
        // Placed at the full depth straight away, with no sinking tween.
        Owner()->SetLocalPosition({0.f, -kSeatDepth, 0.f});
        _characterAnimatorController->SetAnimation(AnimatorParameters::SitIdle);
        return;
    }
}

void DollyBeautySalon::UpdateProgress(Progress& progress) {
    if (!TutorialKeys::IsComplete()) return;
    // A doll without a record is passed over; none is created for her here.
    if (CharacterContainer* record = progress.Characters.Find(_randomCharacter->UniqID())) {
        // A doll who is not active in the room is recorded at zero, which replaces her last place
        // there.
        record->PositionOnBeautySalon =
            DataExtensions::AsVectorData(Owner()->IsActiveInHierarchy() ? Owner()->Position() : Vec3(0.f));
    }
}
