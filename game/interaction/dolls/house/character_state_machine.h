/*
 * Holds a doll's states by type and lets callers switch with a single templated call. Enter has
 * ChangeState leave the old state and select the new one, then starts it with the payload. One
 * state is active at a time, and none before the first Enter.
 */
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "game/interaction/dolls/house/character_drag.h"
#include "game/interaction/dolls/house/character_states.h"

/// Decides what a house doll is doing. Seats, beds and areas send her into their states:
///     doll->Enter<Game::Character::StateMachine::SittingCharacterState>(cushion);
class CharacterStateMachine : public engine::Component {
public:
    /// A seat is keeping a place for her.
    bool CharacterInZone = false;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    template <class State, class... Payload>
    void Enter(Payload... payload) {
        // The cast holds because Register files each state under its own typeid. The new state is
        // already the active one when its Enter runs. A payload that does not fit the state's
        // Enter fails to compile.
        static_cast<State&>(ChangeState(typeid(State))).Enter(payload...);
    }
    template <class State>
    bool IsIn() const {
        return static_cast<bool>(_activeState.As<State>());
    }
    engine::Ref<Game::Character::StateMachine::CharacterDrag> CharacterDrag() const { return _characterDrag; }

private:
    using AnyState = Game::Character::StateMachine::IExitableState;

    template <class... States>
    void Register(const Game::Character::StateMachine::DollParts& doll) {
        (_states.emplace(typeid(States), std::make_unique<States>(doll)), ...);
    }
    // The state it returns is selected but not yet started; the caller must still call its Enter.
    AnyState& ChangeState(const std::type_info& type);

    // Owns the states for as long as the component lives. They are reused on each entry, so what a
    // state keeps in its fields survives from one visit to the next.
    std::map<std::type_index, std::unique_ptr<AnyState>> _states;
    engine::Ref<CharacterAnimatorController> _characterAnimatorController;
    engine::Ref<Game::Character::StateMachine::CharacterDrag> _characterDrag;
    engine::Ref<FallingCharacterOnFloor> _falling;
    engine::Ref<CharacterHandHolder> _characterHandHolder;
    // Refers to an entry of the map above and owns nothing.
    engine::Ref<AnyState> _activeState;
};
