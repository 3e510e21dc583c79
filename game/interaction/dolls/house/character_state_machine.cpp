/*
 * Builds a house doll's states and switches between them. Awake creates one object for each state,
 * all working on the same doll parts, and Start puts her in the drag state. Each later change
 * leaves the old state before the new one is entered.
 */
#include "game/interaction/dolls/house/character_state_machine.h"

#include "engine/assets/fields.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/container/di_container.h"
#include "game/interaction/dolls/house/falling_character_on_floor.h"
#include "game/interaction/dolls/house/hand_holding.h"

namespace States = Game::Character::StateMachine;

ENGINE_COMPONENT(CharacterStateMachine);

void CharacterStateMachine::Describe(engine::Fields& fields) {
    fields.Required("_characterAnimatorController", _characterAnimatorController);
    fields.Required("_characterDrag", _characterDrag);
    fields.Required("_falling", _falling);
    fields.Required("_characterHandHolder", _characterHandHolder);
}

void CharacterStateMachine::Awake() {
    const auto sounds = GetService<ISoundService>();
    // A state has to be listed here before it can be entered; at() in ChangeState throws for a
    // type that is not in the map.
    Register<States::IdleCharacterState, States::DragCharacterState, States::SittingCharacterState,
             States::AreaMiniGameState, States::IdleInPanelState, States::MoveCharacterState,
             States::SleepCharacterState, States::InteractionWithObject>(
        {_characterAnimatorController, _characterDrag, _falling, _characterHandHolder, sounds});
}

void CharacterStateMachine::Start() {
    // Replaces any state that was entered between Awake and Start.
    Enter<States::DragCharacterState>();
}

CharacterStateMachine::AnyState& CharacterStateMachine::ChangeState(const std::type_info& type) {
    engine::Log::Info("ChangeState = " + engine::TypeName(type));
    // Nothing is active on the first change. Entering the state she is already in also runs its
    // Exit and then its Enter again.
    if (_activeState) _activeState->Exit();
    _activeState = _states.at(type).get();
    return *_activeState;
}
