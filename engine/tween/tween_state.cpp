/*
 * Plays tweens by stepping them once a frame and dropping those that have ended. The running
 * tweens are held in one shared list; the update passes its frame time to Advance, which uses up
 * the delay and hands the rest to Seek, and Seek runs through the loops, applies values and raises
 * callbacks. A sequence takes its parts out of that list, owns them and moves them by Seek alone,
 * so they never see Advance or the frame's clock. Kill only marks a tween; its memory goes when
 * the update sweeps the list.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

// Large enough to count as endless, yet a loop number below it still fits an int.
constexpr int kEndlessLoops = 1'000'000'000;
/// A tween far shorter than a frame skips its loops when more than these fall due together.
constexpr int kMostLoopsAtOnce = 100;

/// Killed tweens stay here until the update's end, as a callback of theirs may be running.
std::vector<std::unique_ptr<TweenState>>& Running() {
    // Never destroyed, so tweens left over at exit are not torn down among other statics.
    static auto& running = *new std::vector<std::unique_ptr<TweenState>>;
    return running;
}

/// The body may make and kill tweens; those it makes are not visited.
template <class Body>
void ForEachTween(Body body) {
    // Goes by index because a callback may launch a tween and make the vector reallocate. A slot
    // is null once Withdraw has emptied it.
    for (std::size_t i = 0, count = Running().size(); i < count; ++i) {
        TweenState* state = Running()[i].get();
        if (state && !state->IsKilled()) body(*state);
    }
}

void UpdateTweens() {
    const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    ForEachTween([&](TweenState& state) {
        // Asked before the pause, so that a paused tween is dropped as well when its target goes.
        if (state.IsOrphaned()) {
            state.Kill();
        } else if (!state.paused) {
            state.Advance(state.unscaled ? unscaled : scaled);
        }
    });
    // Only here may slots be erased: doing it during the walk would shift the others and leave its
    // count too high.
    std::erase_if(Running(), [](const auto& state) { return !state || state->IsKilled(); });
}

}  // namespace

ENGINE_FRAME_STEP(Tweens, UpdateTweens);

Tween TweenState::Launch(std::unique_ptr<TweenState> state, tween::Target target, float seconds) {
    state->target = target;
    state->duration = std::max(seconds, 0.f);
    return Tween(*Running().emplace_back(std::move(state)));
}

std::unique_ptr<TweenState> TweenState::Withdraw(TweenState& state) {
    // Searched from the back, where the newest tweens are. The emptied slot stays until the sweep.
    const auto found = std::find_if(Running().rbegin(), Running().rend(), [&](auto& it) { return it.get() == &state; });
    return found == Running().rend() ? nullptr : std::move(*found);
}

void TweenState::Advance(float seconds) {
    // Even while time stands still, a tween of no length does its work.
    if (seconds <= 0.f && duration > 0.f) return;
    // The overshoot goes into the first loop: with a delay of 0.5, 0.4 waited and a step of 0.25,
    // the tween begins 0.15 seconds in.
    if (!_begun && _waited < delay) {
        _waited += seconds;
        if (_waited < delay) return;
        seconds = _waited - delay;
    }
    // A throwing tween ends alone; the others still get their update.
    try {
        Seek(_time + seconds, Notify::Yes);
    } catch (...) {
        Log::CurrentException(this, "a tween");
        _done = true;
    }
    if (_done) Kill();
}

void TweenState::Seek(double time, Notify notify) {
    // Any callback may kill the tween or destroy its target.
    const auto stopped = [this] { return _killed || IsOrphaned(); };
    if (stopped()) return;
    if (!_begun) {
        _begun = true;
        // Runs before Begin reads the start value, so the callback may still put the target
        // somewhere else.
        Call(onStart, notify);
        if (stopped()) return;
        const float length = Begin();
        // Until now the duration was a speed: 10 units at 5 a second become 2 seconds. A nested
        // tween is left alone, as its sequence has already booked its end.
        if (speedBased && !nested && duration > 0.f) duration = length / duration;
    }

    _time = std::clamp(time, 0., TotalDuration());
    const bool atEnd = _time >= TotalDuration();
    // The end is settled first, so a length of 0 is never divided by. With 3 loops of 2 seconds,
    // time 5 is halfway through cycle 2, and time 6 is the end of cycle 2, not the start of a
    // cycle 3.
    const int cycle = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(_time / duration);
    // Lands one cycle short of the goal, so the loop below still finishes one cycle properly.
    if (std::abs(cycle - _cycle) > kMostLoopsAtOnce) _cycle = cycle + (_cycle < cycle ? -1 : 1);
    while (_cycle != cycle) {
        const bool forwards = _cycle < cycle;
        ApplyInCycle(forwards ? 1.f : 0.f, notify);
        if (stopped()) return;
        _cycle += forwards ? 1 : -1;
        // A yoyo turns round where it stands; the other types have to jump to the far end.
        if (loopType != LoopType::Yoyo) Wrap(forwards);
        if (forwards) Call(onStepComplete, notify);
        if (stopped() || _done) return;
    }
    ApplyInCycle(atEnd ? 1.f : static_cast<float>(_time / duration - cycle), notify);
    Call(onUpdate, notify);

    // Only the step that reaches the end raises the last two callbacks; seeking there again does
    // not, unless Reopen was called in between.
    const bool wasDone = std::exchange(_done, atEnd);
    if (!atEnd || wasDone) return;
    Call(onStepComplete, notify);
    Call(onComplete, notify);
}

void TweenState::ApplyInCycle(float share, Notify notify) {
    // Odd cycles run backwards: a share of 0.25 is eased as 0.75, which retraces the same curve.
    const bool back = loopType == LoopType::Yoyo && _cycle % 2 == 1;
    Apply(Eased(ease, back ? 1.f - share : share), loopType == LoopType::Incremental ? _cycle : 0, notify);
}

void TweenState::Complete() {
    if (loops < 0 || _done || nested) return;
    // A speed-based tween does not know its length before it begins.
    Guarded(this, "a tween", [this] { Seek(std::numeric_limits<double>::max(), Notify::Yes); });
    Kill();
}

void TweenState::Kill() {
    if (_killed) return;
    // Marked first, so a Kill coming back from the parts or the lifetime's end returns at once.
    // Call also checks the mark, so no callback follows.
    _killed = true;
    KillParts();
    EndLifetime();
}

void TweenState::Call(const Callback& callback, Notify notify) const {
    if (notify == Notify::Yes && callback && !_killed && !IsOrphaned())
        Guarded(target.Get(), "a tween's callback", callback);
}

double TweenState::TotalDuration() const {
    // In double, as a float could not add a frame's time to so large a total.
    return static_cast<double>(duration) * (loops < 0 ? kEndlessLoops : std::max(loops, 1));
}

bool TweenState::IsOrphaned() const {
    return (target.WasSet() && !target) || (link.WasSet() && !link);
}

std::string TweenState::DebugName() const {
    return target ? target->DebugName() : "a tween without a target";
}

void SequenceState::Insert(float at, TweenState& tween) {
    if (&tween == this || HasBegun() || tween.HasBegun()) return;
    auto owned = Withdraw(tween);
    if (!owned) return;
    tween.nested = true;
    // A part is only ever sought, so its delay is built into its start: at 1 with a delay of 0.5
    // and two loops of 2 seconds, it spans 1.5 to 5.5.
    at += tween.delay;
    Add({at, at + static_cast<float>(tween.TotalDuration()), std::move(owned), nullptr});
}

void SequenceState::Insert(float at, Callback callback) {
    if (!HasBegun()) Add({at, at, nullptr, std::move(callback)});
}

void SequenceState::Add(Part part) {
    lastAddedAt = part.start;
    duration = std::max(duration, part.end);
    const auto place =
        std::find_if(_parts.begin(), _parts.end(), [&](const Part& it) { return it.start > part.start; });
    _parts.insert(place, std::move(part));
}

bool SequenceState::IsOrphaned() const {
    if (target.WasSet() || TweenState::IsOrphaned()) return TweenState::IsOrphaned();
    bool anyGone = false;
    for (const Part& part : _parts) {
        // Callbacks, and tweens without a target, count neither way; one living target keeps the
        // whole sequence.
        if (!part.tween) continue;
        if (part.tween->IsOrphaned()) {
            anyGone = true;
        } else if (part.tween->target) {
            return false;
        }
    }
    return anyGone;
}

void SequenceState::Apply(float share, int, Notify notify) {
    MoveCursor(Clamp01(share) * duration, notify);
}

void SequenceState::Wrap(bool toStart) {
    // Before 0, because going forwards skips parts that end at or before the cursor, and a
    // callback at 0 would be missed in the next loop.
    MoveCursor(toStart ? kBeforeStart : duration, Notify::No);
}

void SequenceState::MoveCursor(float to, Notify notify) {
    const float from = std::exchange(_cursor, to);
    // A callback that completes the sequence moves the cursor on, and leaves nothing to do here.
    const auto overtaken = [&] { return IsKilled() || _cursor != to; };
    if (to >= from) {
        for (const Part& part : _parts) {
            if (part.start > to || overtaken()) return;
            if (part.end <= from) continue;
            if (part.tween) {
                part.tween->Seek(to >= part.end ? part.tween->TotalDuration() : to - part.start, notify);
            } else {
                Call(part.callback, notify);
            }
        }
        return;
    }
    // Last to first, so that where several parts move the same thing, the earliest writes last and
    // its start value stays.
    for (auto part = _parts.rbegin(); part != _parts.rend() && !overtaken(); ++part) {
        if (part->start > from || part->end <= to) continue;
        if (!part->tween) {
            if (part->start < from) Call(part->callback, notify);
        } else if (part->tween->HasBegun()) {
            // Cleared before, or Seek would stop after one loop; cleared after, because a part of
            // no length is at its end again at once.
            part->tween->Reopen();
            part->tween->Seek(to - part->start, Notify::No);
            part->tween->Reopen();
        }
    }
}

void SequenceState::KillParts() {
    for (const Part& part : _parts) {
        if (part.tween) part.tween->Kill();
    }
}

namespace tween {

int Kill(Target target, bool complete) {
    int count = 0;
    ForEachTween([&](TweenState& state) {
        // An unset target matches nothing, rather than every tween that has none.
        if (!target.WasSet() || state.target != target) return;
        ++count;
        Tween(state).Kill(complete);
    });
    return count;
}

int PauseAll() {
    int count = 0;
    ForEachTween([&](TweenState& state) {
        count += Tween(state).IsPlaying() ? 1 : 0;
        Tween(state).Pause();
    });
    return count;
}

std::vector<Tween> PausedTweens() {
    std::vector<Tween> paused;
    ForEachTween([&](TweenState& state) {
        if (state.paused) paused.emplace_back(state);
    });
    return paused;
}

int ActiveCount() {
    int count = 0;
    ForEachTween([&](const TweenState& state) { count += state.IsOrphaned() ? 0 : 1; });
    return count;
}

}  // namespace tween
}  // namespace engine
