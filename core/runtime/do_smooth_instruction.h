#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

/// Moves a number or a vector to its target at a constant speed, a step a frame:
///     StartRoutine(DoSmoothInstruction(0.f, 1.f, 0.5f, {this, &Panel::SetScale}).SetUnscaleTime(true).Run());
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float current, float target, float duration, engine::Action<float> onChange);
    DoSmoothInstruction(engine::Vec3 current, engine::Vec3 target, float duration,
                        engine::Action<engine::Vec3> onChange);

    DoSmoothInstruction& OnComplete(engine::Callback action);
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    /// `runs` counts the first too; -1 is endless.
    DoSmoothInstruction& SetLoop(int runs = -1, bool yoyo = false);
    /// Goes from the target back to the present value.
    DoSmoothInstruction& From();

    /// The routine works on a copy, so this one may be a temporary.
    engine::Routine Run() const { return StepUntilDone(*this); }

private:
    static engine::Routine StepUntilDone(DoSmoothInstruction motion);
    bool Step();

    engine::Vec3 startValue;
    engine::Vec3 current;
    engine::Vec3 target;
    float multiplier = 0.f;
    bool unscaledTime = false;
    int loopCount = 0;
    bool likeYoyo = false;
    std::vector<engine::Callback> complete;
    engine::Action<float> changeFloat;
    engine::Action<engine::Vec3> changeVector;
};
