#pragma once

#include "engine/scene/scene_object.h"

class GoToSceneButton;

/// Presses the button on its object, once, for a child who does not. It waits while the blocker is shown.
class AutoClickButtonAfterTime : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { StartTimer(); }
    void ResetTimer();

private:
    void StartTimer();
    void OnTimeUp();

    float _delay = 5.f;
    engine::Ref<GoToSceneButton> _goToSceneButton;
    engine::Ref<engine::SceneObject> _blocker;
    engine::RoutineHandle _timer;
};

/// Makes any touch put the automatic press off by its full delay.
class ResetAutoclickTimerOnInput : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

private:
    engine::Ref<AutoClickButtonAfterTime> _autoClickButton;
};
