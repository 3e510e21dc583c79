/*
 * Reserves a place for a doll while she is over a seat and puts her there when she is let go. A
 * trigger stay leads to `PreparePlace`, the drag's `OnStopMoving` to `SitDown`, a new drag to
 * `HoldUntilLetGo`, and a trigger exit to `UnPreparePlace`. `_currentCharacter` and
 * `_currentCharacterPoint` are set and cleared together, and the point moves between the empty and
 * the occupied list with them. The doll's `CharacterInZone` flag keeps a second seat from
 * reserving her.
 */
#include "game/house/furniture/seats.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/house/dolls/doll_placement.h"
#include "game/interaction/dolls/house/character_drag.h"
#include "game/interaction/dolls/house/character_state_machine.h"
#include "game/interaction/dolls/house/character_states.h"
#include "game/interaction/dolls/house/falling_character_on_floor.h"

using namespace engine;
using namespace Game::Character::StateMachine;

ENGINE_COMPONENT(CharacterPoint);
ENGINE_COMPONENT(SittingPlace);
ENGINE_COMPONENT(SleepPlace);

void CharacterPoint::SetAtPoint(Ref<SceneObject> doll) {
    _currentObject = doll;
    IsEmpty = false;
}

void CharacterPoint::RemoveAtPoint() {
    _currentObject = nullptr;
    IsEmpty = true;
}

void BaseCharacterPace::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_emptySittingPoints", _emptySittingPoints);
}

// Works on stays rather than entries, so a doll who was turned away because another seat held her
// is tried again while she remains in the trigger.
void BaseCharacterPace::OnTriggerStay(Collider& other) {
    if (_currentCharacter) return;
    if (const auto doll = other.GetComponent<CharacterStateMachine>()) PreparePlace(doll);
}

bool BaseCharacterPace::HearsStaysOf(const SceneObject& other) {
    return static_cast<bool>(other.GetComponent<CharacterStateMachine>());
}

void BaseCharacterPace::OnTriggerExit(Collider& other) {
    if (_currentCharacter && other.Owner() == _currentCharacter->Owner()) UnPreparePlace();
}

bool BaseCharacterPace::TakeBack(Ref<CharacterStateMachine> doll, Vec2 position) {
    // The furniture may have been wobbling when she sat down.
    constexpr float kSamePlace = 0.3f;
    const auto isHerPlace = [&](const Ref<CharacterPoint>& point) {
        // Only x and y count: for a point at (2, 1), a saved (2.2, 1) is 0.2 away and matches,
        // while (2.4, 1) is 0.4 away and does not.
        return glm::distance(Vec2(point->GetPoint()->Position()), position) < kSamePlace;
    };
    const bool isFreeForHer = _currentCharacter ? _currentCharacter == doll && isHerPlace(_currentCharacterPoint)
                                                : std::ranges::any_of(_emptySittingPoints, isHerPlace);
    if (!isFreeForHer) return false;

    // The seat next door may have noticed her first.
    for (const auto& seat : FindAll<BaseCharacterPace>()) {
        // Releasing her clears `CharacterInZone`, without which `PreparePlace` would turn her
        // away. This seat may be the one that holds her; its point then returns to the empty list
        // first.
        if (seat->_currentCharacter == doll) seat->UnPreparePlace();
    }
    // `PreparePlace` takes the first empty point, so hers has to be moved to the front.
    std::ranges::stable_partition(_emptySittingPoints, isHerPlace);
    PreparePlace(doll);
    SitDown();
    return true;
}

void BaseCharacterPace::PreparePlace(Ref<CharacterStateMachine> doll) {
    const auto place = std::ranges::find_if(_emptySittingPoints, [](const auto& point) { return point->IsEmpty; });
    if (doll->CharacterInZone || place == _emptySittingPoints.end()) return;

    doll->CharacterInZone = true;
    _currentCharacter = doll;
    _currentCharacterPoint = *place;
    _currentCharacterPoint->SetAtPoint(doll->Owner());
    // The point was copied to the member first because `erase` invalidates `place`.
    _emptySittingPoints.erase(place);
    _occupiedSittingPoints.push_back(_currentCharacterPoint);

    HoldUntilLetGo();
    // A doll who is lifted but never leaves the trigger must be able to sit down again.
    doll->CharacterDrag()->OnStartMoving += {this, &BaseCharacterPace::HoldUntilLetGo};
}

void BaseCharacterPace::UnPreparePlace() {
    LetFall(true);
    const auto drag = _currentCharacter->CharacterDrag();
    drag->OnStopMoving -= {this, &BaseCharacterPace::SitDown};
    drag->OnStartMoving -= {this, &BaseCharacterPace::HoldUntilLetGo};

    _currentCharacterPoint->RemoveAtPoint();
    std::erase(_occupiedSittingPoints, _currentCharacterPoint);
    // The freed point goes to the back: with A and B, a doll who leaves A makes the list B, A, and
    // the next one gets B.
    _emptySittingPoints.push_back(_currentCharacterPoint);

    _currentCharacter->CharacterInZone = false;
    _currentCharacter = nullptr;
    _currentCharacterPoint = nullptr;
}

void BaseCharacterPace::HoldUntilLetGo() {
    LetFall(false);
    const Callback sitDown{this, &BaseCharacterPace::SitDown};
    auto& letGo = _currentCharacter->CharacterDrag()->OnStopMoving;
    // This runs on reservation and again whenever the held doll starts to move, so the test keeps
    // `SitDown` from being subscribed twice.
    if (!letGo.Contains(sitDown)) letGo += sitDown;
}

void BaseCharacterPace::LetFall(bool mayFall) {
    const auto falling = _currentCharacter->GetComponent<FallingCharacterOnFloor>();
    if (!falling) return;
    Log::Info(fmt::format("FallingCharacterOnFloor {}", mayFall));
    _currentCharacter->CharacterDrag()->Interact(mayFall);
    falling->Interact(mayFall);
    falling->SetEnabled(mayFall);
}

bool BaseCharacterPace::StopHolding() {
    if (!_currentCharacter || !_currentCharacterPoint) return false;
    _currentCharacter->CharacterDrag()->OnStopMoving -= {this, &BaseCharacterPace::SitDown};
    if (const auto falling = _currentCharacter->GetComponent<FallingCharacterOnFloor>()) falling->SetEnabled(true);
    // Saves the position of the point, not of the doll, so that `TakeBack` can match it to a point
    // later.
    if (const auto saver = _currentCharacter->GetComponent<CharacterPositionSaver>())
        saver->SaveAt(_currentCharacterPoint->GetPoint()->Position());
    return true;
}

void BaseCharacterPace::SitDown() {
    if (!StopHolding()) return;
    _currentCharacter->CharacterDrag()->Interact(true);
    _currentCharacter->Owner()->SetParent(_currentCharacterPoint->GetPoint());
}

void SittingPlace::SitDown() {
    BaseCharacterPace::SitDown();
    // The base method returns nothing, so the point is tested again to learn whether there was a
    // place.
    if (_currentCharacterPoint) _currentCharacter->Enter<SittingCharacterState>(_currentCharacterPoint->GetPoint());
}

void SleepPlace::SitDown() {
    if (StopHolding()) _currentCharacter->Enter<SleepCharacterState>(_currentCharacterPoint->GetPoint());
}
