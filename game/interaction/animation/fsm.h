#pragma once

#include <typeinfo>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_event.h"

/// The state an animator is in, as a value of some enumeration, for game code to ask about and listen to. It sits on
/// the animator's object, and the states write into it through a StateMachineBehaviorBase.
class FSM : public engine::Component {
public:
    engine::SceneEvent<> OnStateChanged;

    void Describe(engine::Fields& fields) override;

    void SetState(const std::type_info& StateType, int enumval);
    template <class T>
    void SetState(T state) {
        SetState(typeid(T), static_cast<int>(state));
    }
    /// Announces a state ahead of time. It is taken as a value of the enumeration now in use.
    template <class T>
    void SetNextState(T state) {
        m_NextState = {m_EnumType ? m_EnumType : &typeid(T), static_cast<int>(state)};
    }

    // Each gives the enumeration's zero when the stored state is of another one.
    template <class T>
    T GetState() const {
        return m_State.As<T>();
    }
    template <class T>
    T GetPrevState() const {
        return m_PrevState.As<T>();
    }
    template <class T>
    T GetNextState() const {
        return m_NextState.As<T>();
    }

private:
    struct State {
        const std::type_info* type = nullptr;
        int value = 0;

        bool Is(const std::type_info& other) const { return type && *type == other; }
        template <class T>
        T As() const {
            return static_cast<T>(Is(typeid(T)) ? value : 0);
        }
    };

    const std::type_info* m_EnumType = nullptr;
    State m_State, m_PrevState, m_NextState;
};

/// On an animator state: reports its value of T to the FSM on the animator's object when the state is entered.
template <class T>
class StateMachineBehaviorBase : public engine::StateBehaviour {
public:
    void Describe(engine::Fields& fields) override { fields.Required("m_OnEnterState", m_OnEnterState); }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override {
        if (const auto fsm = animator.GetComponent<FSM>()) fsm->SetState(m_OnEnterState);
    }

private:
    T m_OnEnterState{};
};
