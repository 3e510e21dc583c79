#pragma once

// Routines: functions that wait across frames, started with Component::StartRoutine.
// Take arguments by value, and never make a routine of a capturing lambda: both would dangle after the first wait.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class Component;
namespace detail {
struct RunningRoutine;
}

/// What a routine is waiting for. A wait is a value: each `co_await` of it lasts its full length.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0.f;
    std::function<bool()> isOver;

    struct Awaiter {
        const Wait* wait;
        bool await_ready() const { return wait->kind == Kind::Condition && wait->isOver(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> routine) const {
            routine.promise().wait = *wait;
        }
        void await_resume() const {}
    };
    Awaiter operator co_await() const { return {this}; }
};

Wait NextFrame();
/// Game time: stands still while paused. Like every timed wait it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
Wait FixedStep();
/// Polls every frame; does not wait at all when it already holds. Capture locals by reference (`[&]`), as they live
/// as long as the routine: GCC 12 destroys a string or shared pointer captured by value inside `co_await` twice.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A routine that has not been started. `co_await` runs it inside another, which then also gets its exceptions.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// Runs up to the next wait, for those who drive a routine by hand. False once it has ended; throws what it threw.
    bool Step();
    /// The wait at which the last step stopped.
    const Wait& CurrentWait() const;

    struct Awaiter {
        Routine* routine;
        bool await_ready() const { return !routine->Advance(); }
        void await_suspend(Handle outer) const { outer.promise().inner = routine; }
        void await_resume() const { routine->RethrowFailure(); }
    };
    Awaiter operator co_await() { return {this}; }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    bool Advance();
    void RethrowFailure();

    Handle _handle;
};

/// A started routine. `co_await handle.Ended()` waits for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    bool IsRunning() const;
    /// Harmless on one that has ended, and from inside the routine itself, which then ends at its next wait.
    void Stop() const;
    Wait Ended() const;
    /// True from the start call on, even after the routine has ended.
    explicit operator bool() const { return _started; }

private:
    friend class Routines;
    std::weak_ptr<detail::RunningRoutine> _routine;
    bool _started = false;
};

/// The engine's side of routines; game code goes through Component.
class Routines {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static void StopAllOf(const Component& host);
    static void ResumeAfterUpdate();
    static void ResumeWaitingFor(Wait::Kind kind);
    /// Whether the routines that waited for the end of the frame are running, so that one which is about to wait for
    /// it could see it has come already: a wait for the end of the frame begun now lasts to the end of the next.
    static bool IsAtEndOfFrame();
};

}  // namespace engine
