/*
 * Moves a value to its target at a speed fixed on construction and reports each step. Both
 * constructors work on a Vec3; a plain number travels in x. Run hands a copy to StepUntilDone,
 * which calls Step once a frame until it returns false. On arrival, Step either prepares the next
 * run or calls the completion actions.
 */
#include "core/runtime/do_smooth_instruction.h"

#include "core/runtime/utils.h"
#include "engine/base/time.h"

using engine::Vec3;

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, engine::Action<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0.f, 0.f), Vec3(target, 0.f, 0.f), duration, nullptr) {
    changeFloat = std::move(onChange);
}

// Without a positive duration, `current` starts at the target and the speed is 0, so the first
// step reports the target and arrives at once.
DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, engine::Action<Vec3> onChange)
    : startValue(current),
      current(duration > 0.f ? current : target),
      target(target),
      multiplier(duration > 0.f ? Utils::CalcMultiplier(current, target, duration) : 0.f),
      changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(engine::Callback action) {
    complete.push_back(std::move(action));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int runs, bool yoyo) {
    // Holds the runs still to come after the present one: 3 becomes 2 and 1 becomes 0, while -1
    // stays as it is and is never counted down.
    loopCount = runs > 0 ? runs - 1 : runs;
    likeYoyo = yoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

engine::Routine DoSmoothInstruction::StepUntilDone(DoSmoothInstruction motion) {
    while (motion.Step()) co_await engine::NextFrame();
}

bool DoSmoothInstruction::Step() {
    constexpr float kArrivalDistance = 1e-5f;
    // PauseManager sets the time scale to 0, so a motion on scaled time stands still during a
    // pause and one on unscaled time goes on.
    const float seconds = unscaledTime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
    current = engine::MoveTowards(current, target, multiplier * seconds);
    // Both actions are called whichever constructor was used, so this relies on an empty one being
    // harmless to call.
    changeFloat(current.x);
    changeVector(current);
    if (glm::distance(current, target) >= kArrivalDistance) return true;

    if (loopCount == 0) {
        for (const engine::Callback& action : complete) action();
        return false;
    }
    if (likeYoyo) {
        // After a run from 0 to 1, the target becomes 0 and `startValue` 1, so the next run goes
        // back. Each direction uses up one run.
        target = std::exchange(startValue, current);
    } else {
        current = startValue;
    }
    if (loopCount > 0) --loopCount;
    return true;
}
