#pragma once

#include "game/flow/container/service.h"

class IExitableState : public virtual engine::Object {
public:
    virtual void Exit() {}
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

/// Switches between the game's states: `machine->Enter<LoadLevelState>(Scenes::Map)`. The old state's `Exit` and the
/// new one's `Enter` both run inside the call, and a state may enter another from its own `Enter`.
class IGameStateMachine : public IService {
public:
    template <class TState>
    void Enter() {
        static_cast<TState&>(ChangeState(typeid(TState))).Enter();
    }
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        static_cast<TState&>(ChangeState(typeid(TState))).Enter(payload);
    }

protected:
    virtual IExitableState& ChangeState(const std::type_info& type) = 0;
};
