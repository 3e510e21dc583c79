/*
 * Runs coroutines across frames. A Routine owns one coroutine and reaches a nested one through its
 * promise, while RunningRoutine adds the host and the time left. Routines::Start takes the first
 * step at once; later steps come from ResumeWhere, called after the update or for one named kind
 * of wait. Ending only marks an entry, and ResumeWhere erases it after its walk, so stopping a
 * routine does not shift the list under a loop.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct detail::RunningRoutine {
    Routine routine;
    Ref<Component> host;
    std::int64_t waitingSinceFrame = 0;
    float secondsLeft = 0.f;
    bool stepping = false;
    bool ended = false;

    void End() {
        ended = true;
        // A routine that is stopped from inside itself keeps its frame until the step returns.
        if (!stepping) routine = {};
    }

    // goesOn stays false if the step throws, so a failing routine ends. If the routine was stopped
    // from inside, End is called a second time, now with stepping off, and releases the frame.
    void Step() {
        bool goesOn = false;
        stepping = true;
        Guarded(host.Get(), "a routine", [&] { goesOn = routine.Step(); });
        stepping = false;
        if (ended || !goesOn) return End();
        waitingSinceFrame = Time::FrameCount();
        secondsLeft = routine.CurrentWait().seconds;
    }

    bool WaitIsOverAfterUpdate() {
        // A routine that has stepped in this frame is left alone until the next, so even
        // Seconds(0) lasts one frame and the delta of the frame it began in is not counted.
        if (waitingSinceFrame == Time::FrameCount()) return false;
        const Wait& wait = routine.CurrentWait();
        switch (wait.kind) {
            case Wait::Kind::NextFrame:
                return true;
            case Wait::Kind::Seconds:
                return CountDown(Time::Delta());
            case Wait::Kind::RealSeconds:
                return CountDown(Time::UnscaledDelta());
            case Wait::Kind::Condition:
                return Poll(wait);
            // The end of the frame and the fixed step are resumed through ResumeWaitingFor.
            default:
                return false;
        }
    }

private:
    bool CountDown(float seconds) {
        // Absorbs rounding: 0.000004 seconds left counts as over instead of costing another frame.
        constexpr float kRoundingSlack = 1e-5f;
        secondsLeft -= seconds;
        return secondsLeft <= kRoundingSlack;
    }

    /// A condition that throws ends its routine, rather than faulting again in every frame.
    bool Poll(const Wait& wait) {
        bool isOver = false;
        bool answered = false;
        // Set here too, so a condition that stops its own routine does not destroy the function it
        // is running in.
        stepping = true;
        Guarded(host.Get(), "a routine's condition", [&] {
            isOver = wait.isOver();
            answered = true;
        });
        stepping = false;
        if (ended || !answered) End();
        return isOver && !ended;
    }
};

namespace {

using detail::RunningRoutine;

std::vector<std::shared_ptr<RunningRoutine>>& Running() {
    static auto& running = *new std::vector<std::shared_ptr<RunningRoutine>>;
    return running;
}

bool atEndOfFrame = false;

/// Routines started on the way are not visited: they have just had their first step.
template <class IsDue>
void ResumeWhere(IsDue isDue) {
    auto& running = Running();
    // Steps may append to the list, so the count is fixed and entries are reached by index. The
    // reference stays good when the vector grows, because the entry lives behind a shared pointer.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        RunningRoutine& entry = *running[i];
        if (!entry.ended && isDue(entry)) entry.Step();
    }
    std::erase_if(running, [](const auto& entry) { return entry->ended; });
}

}  // namespace

Wait NextFrame() {
    return {};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0.f, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The new handle is in place before the old coroutine is destroyed, at the end of this scope.
    const Routine replaced(std::exchange(_handle, std::exchange(other._handle, {})));
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::Step() {
    if (Advance()) return true;
    RethrowFailure();
    return false;
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = _handle.promise();
    // Follows the nesting down to the innermost routine, which is the one really waiting.
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

// The innermost routine moves first. When it ends, the outer one resumes in the same call: if the
// inner waits for one frame, the first call stops at that wait, and the second finishes the inner
// and carries the outer to its own next wait. The pointer is cleared before resuming, since the
// inner Routine may be gone afterwards.
bool Routine::Advance() {
    if (!_handle || _handle.done()) return false;
    promise_type& promise = _handle.promise();
    if (promise.inner && promise.inner->Advance()) return true;
    promise.inner = nullptr;
    _handle.resume();
    return !_handle.done();
}

void Routine::RethrowFailure() {
    // Readable after the end because final_suspend keeps the coroutine frame. Taking the exception
    // out means it is thrown once.
    if (_handle && _handle.promise().failure) std::rethrow_exception(std::exchange(_handle.promise().failure, {}));
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->End();
}

Wait RoutineHandle::Ended() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!host._owner || !host._owner->IsActiveInHierarchy() || host._dying) return {};
    const auto entry = std::make_shared<RunningRoutine>();
    entry->routine = std::move(routine);
    entry->host = &host;
    host._hasRoutines = true;
    // Listed before the first step, so a StopAllOf during that step finds it.
    Running().push_back(entry);
    entry->Step();

    RoutineHandle handle;
    handle._routine = entry;
    handle._started = true;
    return handle;
}

void Routines::StopAllOf(const Component& host) {
    if (!host._hasRoutines) return;
    for (std::size_t i = 0; i < Running().size(); ++i) {
        if (Running()[i]->host.Get() == &host) Running()[i]->End();
    }
}

void Routines::ResumeAfterUpdate() {
    ResumeWhere([](RunningRoutine& entry) { return entry.WaitIsOverAfterUpdate(); });
}

void Routines::ResumeWaitingFor(Wait::Kind kind) {
    const bool wasAtEnd = std::exchange(atEndOfFrame, kind == Wait::Kind::EndOfFrame);
    ResumeWhere([kind](RunningRoutine& entry) { return entry.routine.CurrentWait().kind == kind; });
    atEndOfFrame = wasAtEnd;
}

bool Routines::IsAtEndOfFrame() {
    return atEndOfFrame;
}

}  // namespace engine
