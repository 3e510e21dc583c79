/*
 * Runs routines and delayed calls on hidden components, so that the caller needs none. A callback
 * is first wrapped by Wait into a routine that waits and then calls it. Start then chooses the
 * host: the agent that survives scene loads, or an object of the current scene. Invoke can bypass
 * both and hand a very short delay to NextFrameCall.
 */
#include "core/runtime/coroutine_handler.h"

#include <stdexcept>

#include "core/runtime/debug.h"
#include "core/runtime/next_frame_call.h"
#include "engine/base/time.h"

using engine::Callback;
using engine::Routine;
using engine::RoutineHandle;

namespace {

void RequireCallback(const Callback& callback) {
    if (callback == nullptr) throw std::invalid_argument("callback");
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine coroutine, bool bindOnScene) {
    if (!bindOnScene) {
        CheckAgent();
        return agent->StartRoutine(std::move(coroutine));
    }
    // Unlike the agent's container, this object is not marked to survive a scene load, so its
    // routines go with the scene. The next scene-bound start then makes a new host.
    if (!coroutinesOnScene)
        coroutinesOnScene = engine::SceneObject::Create("CoroutineOnScene")->AddComponent<ForThisScene>();
    return coroutinesOnScene->StartRoutine(std::move(coroutine));
}

RoutineHandle CoroutineHandler::Start(engine::Wait instruction, Callback callback, bool bindOnScene, bool repeating) {
    return Start(Wait(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    if (coroutinesOnScene) coroutinesOnScene->StopAllRoutines();
}

// The parameters are taken by value because the routine runs on after the caller has returned;
// references would dangle.
Routine CoroutineHandler::Wait(engine::Wait instruction, Callback callback, bool repeating) {
    do {
        // A condition that already holds does not wait, and the call is never made inside the start.
        if (instruction.kind == engine::Wait::Kind::Condition) co_await engine::NextFrame();
        // Awaited in place, not moved from, since a repeating routine awaits the same instruction
        // again in the next round.
        co_await instruction;
        // An exception from the callback is logged here and does not end the repetition.
        CatchedException::Guard("CoroutineHandler", callback);
    } while (repeating && callback);
}

Routine CoroutineHandler::Wait(float delay, Callback callback, bool repeating, bool realtime) {
    return Wait(realtime ? WaitRealtime(delay) : engine::Seconds(delay), std::move(callback), repeating);
}

Routine CoroutineHandler::InstructionCallback(engine::Wait instruction, Callback callback, bool repeating) {
    return Wait(std::move(instruction), std::move(callback), repeating);
}

RoutineHandle DelayedCallHandler::DelayedCall(Callback callback, float t, bool undestroyable) {
    // The two flags have opposite senses: `undestroyable` true becomes `bindOnScene` false, which
    // selects the surviving agent.
    return CoroutineHandler::Start(CoroutineHandler::WaitRealtime(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Callback callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(engine::Seconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::Invoke(Callback callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // With a frame of 0.02 s, a time of 0.01 goes to the queue and 0.5 starts a routine. On the
    // queue path `undestroyable` plays no part, because the queue does not belong to a scene.
    if (time <= 0.f || time < engine::Time::Delta()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(CoroutineHandler::Wait(time, std::move(callback), false, realtime), !undestroyable);
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Callback callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    RequireCallback(callback);
    // There is no fallback to the queue as in Invoke, so a negative rate is refused as well as
    // zero.
    if (repeat_rate <= 0.f) throw std::invalid_argument("repeat_rate cannot be zero");
    return CoroutineHandler::Start(CoroutineHandler::Wait(repeat_rate, std::move(callback), true, realtime),
                                   !undestroyable);
}

RoutineHandle WEQ::CoroutineExtensions::OnComplete(const RoutineHandle& target, Callback complete, bool bindOnScene) {
    // The callback waits in a routine of its own. Stopping the returned handle cancels the
    // callback and leaves `target` running.
    return CoroutineHandler::Start(target.Ended(), std::move(complete), bindOnScene);
}
