#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/interaction/dolls/character_animator_controller.h"

ENGINE_ENUM(ScaleState, None, ScaleOnStart, ScaleOffStart, ScaleOnEnd, ScaleOffEnd);

/// Marks the dolls whose leaving a mini-game area notices.
class MinigameCharacter : public engine::Component {};

/// A place on the floor where a doll takes a pose while a ring of clouds pops up around her.
class MinigameArea : public engine::Component {
public:
    /// Passes the point where she stands.
    engine::Event<engine::Ref<engine::SceneObject>> OnEnterArea;
    engine::Event<> OnExitArea;

    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::SceneObject> BottomPosition() const { return _bottomPosition; }

private:
    engine::Routine PopUpClouds();
    engine::Routine ShrinkClouds();

    std::vector<engine::Ref<engine::SceneObject>> _cloudsList;
    float _startScale = 0.7f;
    engine::Ref<engine::SceneObject> _bottomPosition;
    AnimatorParameters _animatorParameters = AnimatorParameters::Idle1;
    std::vector<engine::Tween> _scaleOnTweens;
    std::vector<engine::Tween> _scaleOffTweens;
    engine::RoutineHandle _cloudRoutine;
    ScaleState _scaleState = ScaleState::None;
};
