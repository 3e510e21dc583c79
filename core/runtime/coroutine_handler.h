#pragma once

// Routines and delayed calls for code that has no component of its own.

#include "core/runtime/agent.h"

/// Hosts routines for the whole run, or, bound to the scene, until it is left.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    class ForThisScene : public engine::Component {};

    static engine::RoutineHandle Start(engine::Routine coroutine, bool bindOnScene = false);
    static engine::RoutineHandle Start(engine::Wait instruction, engine::Callback callback, bool bindOnScene = true,
                                       bool repeating = false);
    static engine::RoutineHandle StartOnScene(engine::Routine coroutine) { return Start(std::move(coroutine), true); }
    static void Stop(const engine::RoutineHandle& coroutine) { coroutine.Stop(); }
    static void StopAllOnScene();

    /// A routine, not yet started, that waits and then calls.
    static engine::Routine Wait(engine::Wait instruction, engine::Callback callback, bool repeating = false);
    static engine::Routine Wait(float delay, engine::Callback callback, bool repeating = false, bool realtime = false);
    static engine::Routine InstructionCallback(engine::Wait instruction, engine::Callback callback, bool repeating);
    static engine::Wait WaitRealtime(float time) { return engine::RealSeconds(time); }

private:
    using Component::Start;
    static inline engine::Ref<ForThisScene> coroutinesOnScene;
};

/// An undestroyable call survives scene changes. Mind that the defaults differ.
class DelayedCallHandler {
public:
    /// In real time.
    static engine::RoutineHandle DelayedCall(engine::Callback callback, float t, bool undestroyable = true);
    static engine::RoutineHandle DelayedCallScaled(engine::Callback callback, float t, bool undestroyable = true);
    static void StopDelayedCall(const engine::RoutineHandle& call) { CoroutineHandler::Stop(call); }

    /// A time shorter than a frame goes to NextFrameCall, gives no handle and cannot be stopped.
    static engine::RoutineHandle Invoke(engine::Callback callback, float time, bool realtime = false,
                                        bool undestroyable = false);
    static engine::RoutineHandle InvokeRepeating(engine::Callback callback, float repeat_rate, bool realtime = false,
                                                 bool undestroyable = false);
};

namespace WEQ {

class CoroutineExtensions {
public:
    static void Kill(const engine::RoutineHandle& coroutine) { CoroutineHandler::Stop(coroutine); }
    static engine::RoutineHandle OnComplete(const engine::RoutineHandle& target, engine::Callback complete,
                                            bool bindOnScene = true);
};

}  // namespace WEQ
