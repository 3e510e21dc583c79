#pragma once

// What a house doll does between touches.

#include "engine/tween/tween.h"
#include "game/interaction/dolls/character_animator_controller.h"

class CharacterHandHolder;
class FallingCharacterOnFloor;
class InteractWithCharacterItem;
class ISoundService;

namespace Game::Character::StateMachine {

class CharacterDrag;

class IExitableState : public virtual engine::Object {
public:
    virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class T>
class IPayLoadedState : public IExitableState {
public:
    virtual void Enter(T payload) = 0;
};

/// What the states work on.
struct DollParts {
    engine::Ref<CharacterAnimatorController> animator;
    engine::Ref<CharacterDrag> drag;
    engine::Ref<FallingCharacterOnFloor> falling;
    engine::Ref<CharacterHandHolder> hand;
    engine::Ref<ISoundService> sounds;
};

template <class Kind>
class DollState : public Kind {
public:
    explicit DollState(DollParts doll) : _doll(doll) {}
    void Exit() override {}

protected:
    const DollParts _doll;
};

/// Drops to the floor and stands there.
class IdleCharacterState : public DollState<IState> {
public:
    using DollState::DollState;
    void Enter() override;
    void Exit() override;
};

/// Hangs from the finger.
class DragCharacterState : public DollState<IState> {
public:
    using DollState::DollState;
    void Enter() override;
};

/// Glides to a place on a seat or a bed and takes up a pose there. A release on the way does not drop her.
class OnFurnitureState : public DollState<IPayLoadedState<engine::Ref<engine::SceneObject>>> {
public:
    using DollState::DollState;
    void Exit() override;

protected:
    void Settle(engine::Ref<engine::SceneObject> point, AnimatorParameters pose);

private:
    void ResetDrag();

    engine::Tween _glide;
};

class SittingCharacterState : public OnFurnitureState {
public:
    using OnFurnitureState::OnFurnitureState;
    void Enter(engine::Ref<engine::SceneObject> point) override;
};

class SleepCharacterState : public OnFurnitureState {
public:
    using OnFurnitureState::OnFurnitureState;
    void Enter(engine::Ref<engine::SceneObject> point) override;
    void Exit() override;

private:
    engine::Vec2 _standingSize{};
};

/// Plays the pose of a mini-game area, and keeps it when she is let go there.
class AreaMiniGameState : public DollState<IPayLoadedState<AnimatorParameters>> {
public:
    using DollState::DollState;
    void Enter(AnimatorParameters animation) override;
    void Exit() override;

private:
    void ResetDrag();
};

/// Waits in the card panel, keeping hold of what is in her hand.
class IdleInPanelState : public DollState<IState> {
public:
    using DollState::DollState;
    void Enter() override;
    void Exit() override;
};

/// Leaves her to whoever is moving her.
class MoveCharacterState : public DollState<IState> {
public:
    using DollState::DollState;
    void Enter() override {}
};

/// Plays the pose that an item asks for.
class InteractionWithObject : public DollState<IPayLoadedState<engine::Ref<InteractWithCharacterItem>>> {
public:
    using DollState::DollState;
    void Enter(engine::Ref<InteractWithCharacterItem> item) override;
};

}  // namespace Game::Character::StateMachine
