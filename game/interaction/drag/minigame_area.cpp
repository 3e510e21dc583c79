/*
 * Poses a doll who enters the trigger, holds her at the bottom position and lets the clouds pop
 * up; when she leaves, it gives her back to the drag state and shrinks them. Both cloud routines
 * share one handle, so starting one stops the other. `_scaleState` shows which is running and
 * keeps a repeated trigger from starting it again.
 */
#include "game/interaction/drag/minigame_area.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/interaction/dolls/house/character_state_machine.h"
#include "game/interaction/dolls/house/character_states.h"

using namespace engine;
using Game::Character::StateMachine::AreaMiniGameState;
using Game::Character::StateMachine::DragCharacterState;

ENGINE_COMPONENT(MinigameCharacter);
ENGINE_COMPONENT(MinigameArea);

namespace {

constexpr float kStaggerSeconds = 0.05f;
constexpr float kOvershootScale = 1.1f;
constexpr float kPopSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.2f;

void KillAll(std::vector<Tween>& tweens) {
    for (const Tween& running : tweens) running.Kill();
    tweens.clear();
}

}  // namespace

void MinigameArea::Describe(Fields& fields) {
    fields.Optional("_cloudsList", _cloudsList);
    fields.Optional("_startScale", _startScale);
    fields.Required("_bottomPosition", _bottomPosition);
    fields.Optional("_animatorParameters", _animatorParameters);
}

void MinigameArea::OnTriggerEnter(Collider& other) {
    const auto doll = other.GetComponent<CharacterStateMachine>();
    // While the clouds are still popping up, a further entry is ignored altogether, pose included.
    // That lasts about 0.05 s per cloud, so 0.3 s for six.
    if (!doll || _scaleState == ScaleState::ScaleOnStart) return;
    _cloudRoutine.Stop();
    _cloudRoutine = StartRoutine(PopUpClouds());
    // The state entered here is what `OnTriggerStay` and `OnTriggerExit` look for before they
    // touch her.
    doll->Enter<AreaMiniGameState>(_animatorParameters);
    doll->Owner()->SetPosition(_bottomPosition->Position());
    OnEnterArea(_bottomPosition);
}

// The finger or a fall that brought her goes on moving her for a while; once it stops, she takes her place.
void MinigameArea::OnTriggerStay(Collider& other) {
    const auto doll = other.GetComponent<CharacterStateMachine>();
    if (doll && doll->IsIn<AreaMiniGameState>()) doll->Owner()->SetPosition(_bottomPosition->Position());
}

void MinigameArea::OnTriggerExit(Collider& other) {
    // A disabled area changes no pose and starts no routine.
    if (!IsActiveAndEnabled()) return;

    // Only carried across, she must not keep the pose and hang in the air wherever she is let go.
    const auto doll = other.GetComponent<CharacterStateMachine>();
    // If something else has already moved her on to another state, that state stands.
    if (doll && doll->IsActiveAndEnabled() && doll->IsIn<AreaMiniGameState>()) doll->Enter<DragCharacterState>();

    // The clouds answer to the `MinigameCharacter` mark, not to the state machine checked above,
    // so a doll without the mark changes her pose but leaves them up. A shrink under way is not
    // started again.
    if (!other.GetComponent<MinigameCharacter>() || _scaleState == ScaleState::ScaleOffStart) return;
    _cloudRoutine.Stop();
    _cloudRoutine = StartRoutine(ShrinkClouds());
    OnExitArea();
}

Routine MinigameArea::PopUpClouds() {
    _scaleState = ScaleState::ScaleOnStart;
    // A shrink still running would pull its cloud back to 0 and then switch it off under the new
    // pop-up.
    KillAll(_scaleOffTweens);
    for (const auto& cloud : _cloudsList) {
        cloud->SetActive(true);
        // Each cloud grows to 1.1 in 0.1 s, then settles at `_startScale`, 0.7 by default, in
        // another 0.1 s.
        _scaleOnTweens.push_back(tween::Sequence(cloud)
                                     .Append(tween::Scale(cloud, kOvershootScale, kPopSeconds))
                                     .Append(tween::Scale(cloud, _startScale, kPopSeconds)));
        // The wait only spaces out the starts: the last cloud is still growing or settling when
        // the state becomes `ScaleOnEnd`.
        co_await Seconds(kStaggerSeconds);
    }
    _scaleState = ScaleState::ScaleOnEnd;
}

Routine MinigameArea::ShrinkClouds() {
    _scaleState = ScaleState::ScaleOffStart;
    KillAll(_scaleOnTweens);
    // In reverse, so the last cloud to appear is the first to go.
    for (auto next = _cloudsList.rbegin(); next != _cloudsList.rend(); ++next) {
        const auto cloud = *next;
        // The cloud stays active until its scale reaches 0, or it would vanish without shrinking.
        _scaleOffTweens.push_back(
            tween::Scale(cloud, 0.f, kShrinkSeconds).OnComplete([cloud] { cloud->SetActive(false); }));
        co_await Seconds(kStaggerSeconds);
    }
    _scaleState = ScaleState::ScaleOffEnd;
}
