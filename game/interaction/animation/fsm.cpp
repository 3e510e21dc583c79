/*
 * Records the state entered and the one before it, then tells the listeners.
 */
#include "game/interaction/animation/fsm.h"

ENGINE_COMPONENT(FSM);

void FSM::Describe(engine::Fields& fields) {
    fields.Optional("OnStateChanged", OnStateChanged);
}

void FSM::SetState(const std::type_info& StateType, int enumval) {
    m_EnumType = &StateType;
    m_PrevState = std::exchange(m_State, {m_EnumType, enumval});
    // An announced state is cleared once it is reached; a different one stays pending.
    if (m_NextState.Is(StateType) && m_NextState.value == enumval) m_NextState = {};
    OnStateChanged();
}
