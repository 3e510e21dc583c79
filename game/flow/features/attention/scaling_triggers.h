#pragma once

#include <vector>

#include "engine/ui/pointer_event.h"

class Scaling;

/// Starts a pulse after a random wait, so that neighbours do not pulse in step.
class StartScalingWithRandomDelay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Play();

private:
    engine::Ref<Scaling> _scaling;
    float _minDelay = 0.f;
    float _maxDelay = 0.f;
    bool _playOnStart = false;
};

/// Pulses a button that nobody has touched for a while.
class PulseIfInactive : public engine::Component, public engine::IPointerDown, public engine::IPointerUp {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnDisable() override { StopPulsing(); }
    void OnPointerDown(engine::PointerEvent&) override;
    void OnPointerUp(engine::PointerEvent&) override { _isActive = true; }

private:
    void StopPulsing();

    engine::Ref<Scaling> _pulsing;
    float _idleTime = 5.f;
    float _timer = 0.f;
    bool _isPulsing = false;
    bool _isActive = true;
};

/// Pulses one button of a hub at a time, picked at random.
class ControlScalingButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { NextButton(); }

private:
    void NextButton();

    std::vector<engine::Ref<Scaling>> _buttons;
    engine::Ref<Scaling> _currentButton;
};
