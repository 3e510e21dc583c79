/*
 * Runs endless scale pulses and a one-off wipe as tweens that live from enabling to disabling.
 * Pulse notes the resting scale and builds the looping sequence; Pulsing puts that scale back when
 * disabled, while Ripple overrides both ends to delay the start and leave the size alone.
 */
#include "game/interaction/widgets/pulsing.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::Pulsing);
ENGINE_COMPONENT(Ripple);
ENGINE_COMPONENT(FadeScreenCustom);

namespace {
// Must be even: each yoyo swing reverses the last, so four make two full swells and end at the
// resting size.
constexpr int kSwingsInAPulse = 4;
constexpr float kWipeSeconds = 2.f;
}  // namespace

void Zelvaro::Pulsing::Describe(Fields& fields) {
    fields.Optional("_duration", _duration);
    fields.Optional("_strength", _strength);
    fields.Optional("_delay", _delay);
    fields.Optional("_startCustomScale", _startCustomScale);
    fields.Method("Stop", this, &Pulsing::Stop);
}

void Zelvaro::Pulsing::OnDisable() {
    Owner()->SetLocalScale({_startScale, 0.f});
    Stop();
}

void Zelvaro::Pulsing::Pulse() {
    // The default of -1 in z selects the object's own scale. From a scale of 1 with the default
    // strength, the swell reaches 1.1 on both axes.
    _startScale = Vec2(_startCustomScale.z >= 0.f ? _startCustomScale : Owner()->LocalScale());
    const Tween swell = tween::Scale(Owner(), Vec3(_startScale + _strength, 0.f), _duration)
                            .SetLoops(kSwingsInAPulse, LoopType::Yoyo)
                            .OnStart([this] { OnStartPulsation(); })
                            .OnStepComplete([this] { OnStepCompletePulsation(); });
    _sequence = tween::Sequence(this).Append(swell).SetDelay(_delay).SetLoops(-1);
}

void Ripple::Describe(Fields& fields) {
    Pulsing::Describe(fields);
    fields.Optional("_startDelay", _startDelay);
}

void Ripple::OnEnable() {
    CallAfter(_startDelay, [this] { Pulse(); });
}

void Ripple::OnDisable() {
    Stop();
    StopAllRoutines();
}

void FadeScreenCustom::Describe(Fields& fields) {
    fields.Required("_fill", _fill);
}

void FadeScreenCustom::OnEnable() {
    // Only x starts at zero, so the tween to 1 changes the width alone. Resetting it here lets the
    // wipe replay on each enabling.
    _fill->SetLocalScale({0.f, 1.f, 1.f});
    _wipe = tween::Scale(_fill, 1.f, kWipeSeconds).SetEase(Ease::Linear);
}
