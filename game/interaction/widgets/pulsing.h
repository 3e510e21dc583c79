#pragma once

#include "engine/tween/tween.h"

namespace Zelvaro {

/// Swells and shrinks for as long as it is enabled, to ask for a touch.
class Pulsing : public engine::Component {
public:
    engine::Event<> OnStartPulsation;
    engine::Event<> OnStepCompletePulsation;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override { Pulse(); }
    void OnDisable() override;
    void Stop() { _sequence.Kill(); }

protected:
    void Pulse();

private:
    float _duration = 0.3f;
    float _strength = 0.1f;
    float _delay = 1.f;
    /// Used in place of the object's own scale, unless its z is negative.
    engine::Vec3 _startCustomScale{-1.f};
    engine::Vec2 _startScale{1.f};
    engine::Tween _sequence;
};

}  // namespace Zelvaro

/// A pulse that starts late, so that a row of them makes a wave. Disabled, it stays at the size it had reached.
class Ripple : public Zelvaro::Pulsing {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _startDelay = 0.f;
};

/// Wipes a picture in from the left each time it is enabled.
class FadeScreenCustom : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _wipe.Kill(); }

private:
    engine::Ref<engine::SceneObject> _fill;
    engine::Tween _wipe;
};
