#pragma once

#include "game/flow/states/doll_placing_state.h"

class DressingPanel;
class ITaskService;
class IWindowService;

/// The salon hub: every doll, standing or as a card, and the win panel for a task just completed.
class LoadBeautySalonState : public DollPlacingState {
public:
    explicit LoadBeautySalonState(DiContainer& container);
    void Enter() override;

private:
    void CreateCharacters();
    void ShowWinPanel();

    engine::Ref<ITaskService> _tasks;
    engine::Ref<IWindowService> _windows;
};

/// Base of the scenes about one doll.
class SingleDollState : public DollPlacingState {
public:
    using DollPlacingState::DollPlacingState;

protected:
    /// The doll that the child carried here, or else her newest.
    CharacterContainer TargetCharacter() const;
    /// A doll in the default outfit with the next id. Leaving the scene, by any way, saves her.
    CharacterContainer CreateNewCharacter() const;
};

/// A new doll to dress from scratch.
class LoadAvatarBuilderState : public SingleDollState {
public:
    using SingleDollState::SingleDollState;
    void Enter() override;

private:
    void StartTutorial(DressingPanel& panel);
};

/// A new doll, hidden until the child has picked one of the ready-made looks.
class LoadAddCharacterState : public SingleDollState {
public:
    using SingleDollState::SingleDollState;
    void Enter() override;
};

class LoadFaceCareState : public SingleDollState {
public:
    using SingleDollState::SingleDollState;
    void Enter() override;
};

class LoadHairSalonState : public SingleDollState {
public:
    using SingleDollState::SingleDollState;
    void Enter() override;

private:
    void InitializeTutorial(DressingPanel& panel);
};

class LoadDressingState : public SingleDollState {
public:
    using SingleDollState::SingleDollState;
    void Enter() override;
};
