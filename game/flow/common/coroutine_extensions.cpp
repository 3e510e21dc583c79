/*
 * Wraps common waits and loops as routines started on a given component. The private routines hold
 * the loops, and the public functions start them and return the handle; both lerps share `Advance`
 * and differ only in the step they wait for and in the completion callback.
 */
#include "game/flow/common/coroutine_extensions.h"

#include "engine/base/time.h"

using namespace engine;

namespace CoroutineExtensions {
namespace {

// With a delay of 1 and an interval of 2, the calls come at about 3, 5 and 7 seconds. The loop has
// no end of its own, so it must be stopped from outside.
Routine Repeat(float delay, float interval, Callback call) {
    co_await Seconds(delay);
    while (true) {
        co_await Seconds(interval);
        call();
    }
}

Routine CountFrames(int numberOfFrames) {
    for (int i = 0; i < numberOfFrames; ++i) co_await EndOfFrame();
}

// The callbacks are taken by value because the routine outlives the call that starts it;
// references to the caller's arguments would dangle after the first wait.
Routine Advance(bool fixedSteps, float duration, Action<float> onUpdate, Easing ease, Callback onComplete) {
    const Wait step = fixedSteps ? FixedStep() : EndOfFrame();
    for (float t = 0.f; t < 1.f;) {
        if (onUpdate) onUpdate(ease(t));
        // A duration of zero or less jumps straight to 1, which avoids the division and gives
        // `ease(0)`, one wait, then `ease(1)`.
        t += duration > 0.f ? (fixedSteps ? Time::kFixedDelta : Time::Delta()) / duration : 1.f;
        co_await step;
    }
    // `t` can overshoot 1, so the end value is sent separately. A duration of 1 with steps of 0.25
    // gives 0, 0.25, 0.5, 0.75 and then exactly 1.
    if (onUpdate) onUpdate(ease(1.f));
    onComplete();
}

}  // namespace

Routine WaitAll(Ref<Component>, std::vector<RoutineHandle> routines) {
    // The routines are already running side by side, so waiting for them in turn takes as long as
    // the slowest, not the sum.
    for (const RoutineHandle& routine : routines) co_await routine.Ended();
}

void StopCoroutineIfNotNull(Ref<Component>, const RoutineHandle& routine) {
    routine.Stop();
}

RoutineHandle RepeatingCall(Ref<Component> behaviour, float delay, float interval, Callback call) {
    return behaviour->StartRoutine(Repeat(delay, interval, std::move(call)));
}

RoutineHandle DelayedCall(Ref<Component> behaviour, float delay, Callback call) {
    return behaviour->CallAfter(delay, std::move(call));
}

RoutineHandle WaitForEndOfFrames(Ref<Component> behaviour, int numberOfFrames) {
    return behaviour->StartRoutine(CountFrames(numberOfFrames));
}

RoutineHandle LerpFixedUpdate(Ref<Component> behaviour, float duration, Action<float> onUpdate, Easing ease) {
    return behaviour->StartRoutine(Advance(true, duration, std::move(onUpdate), std::move(ease), nullptr));
}

RoutineHandle LerpUpdate(Ref<Component> behaviour, float duration, Action<float> onUpdate, Easing ease,
                         Callback onComplete) {
    return behaviour->StartRoutine(
        Advance(false, duration, std::move(onUpdate), std::move(ease), std::move(onComplete)));
}

}  // namespace CoroutineExtensions
