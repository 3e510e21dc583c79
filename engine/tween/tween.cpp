/*
 * Gives callers a light handle to a running tween, whose data lives in a `TweenState` that copies
 * of the handle share. Setters write into that state through `With` and return the handle for
 * chaining; on an empty handle they do nothing. The building calls act only when the state is a
 * `SequenceState`. The functions at the end launch tweens that move nothing themselves.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {

Tween::Tween(TweenState& state) : _state(&state) {}

template <class Field, class Value>
Tween Tween::With(Field TweenState::*field, Value value) const {
    // Const covers the handle only: the state is changed, and each copy of the handle sees it.
    if (_state) _state.Get()->*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}
Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, seconds);
}
Tween Tween::SetRelative(bool relative) const {
    return With(&TweenState::relative, relative);
}
Tween Tween::SetSpeedBased(bool speedBased) const {
    return With(&TweenState::speedBased, speedBased);
}
Tween Tween::SetUnscaled(bool unscaled) const {
    return With(&TweenState::unscaled, unscaled);
}
Tween Tween::SetTarget(Ref<const Object> target) const {
    return With(&TweenState::target, target);
}
Tween Tween::SetLink(Ref<const Object> owner) const {
    return With(&TweenState::link, owner);
}
Tween Tween::SetLoops(int loops, LoopType type) const {
    return With(&TweenState::loops, loops).With(&TweenState::loopType, type);
}

Tween Tween::OnStart(Callback callback) const {
    return With(&TweenState::onStart, std::move(callback));
}
Tween Tween::OnUpdate(Callback callback) const {
    return With(&TweenState::onUpdate, std::move(callback));
}
Tween Tween::OnStepComplete(Callback callback) const {
    return With(&TweenState::onStepComplete, std::move(callback));
}
Tween Tween::OnPause(Callback callback) const {
    return With(&TweenState::onPause, std::move(callback));
}
Tween Tween::OnWaypointChange(Action<int> callback) const {
    return With(&TweenState::onWaypointChange, std::move(callback));
}
Tween Tween::OnComplete(Callback callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}

Tween Tween::Append(Tween tween) const {
    // Marks the current end as the place of the newest entry, which is where `Join` then inserts.
    if (const auto sequence = _state.As<SequenceState>()) sequence->lastAddedAt = sequence->duration;
    return Join(tween);
}

Tween Tween::Join(Tween tween) const {
    const auto sequence = _state.As<SequenceState>();
    return sequence ? Insert(sequence->lastAddedAt, tween) : *this;
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    const auto sequence = _state.As<SequenceState>();
    if (sequence && tween._state) sequence->Insert(atSeconds, *tween._state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto sequence = _state.As<SequenceState>()) {
        // With a duration of 2, an interval of 0.5 leaves the mark at 2 and the end at 2.5: a
        // `Join` next runs beside the pause, an `Append` after it.
        sequence->lastAddedAt = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Tween Tween::AppendCallback(Callback callback) const {
    // Leaves the mark where it is here, unlike `AppendInterval`.
    return _state ? InsertCallback(_state->duration, std::move(callback)) : *this;
}

Tween Tween::InsertCallback(float atSeconds, Callback callback) const {
    if (const auto sequence = _state.As<SequenceState>()) sequence->Insert(atSeconds, std::move(callback));
    return *this;
}

Tween Tween::Play() const {
    return With(&TweenState::paused, false);
}

Tween Tween::Pause() const {
    // `onPause` may store another tween in this handle, so the copy is what is returned.
    const Tween self = *this;
    // A tween already paused does not call `onPause` again.
    if (IsPlaying()) {
        _state->paused = true;
        _state->Call(_state->onPause);
    }
    return self;
}

void Tween::Complete() const {
    if (_state) _state->Complete();
}

void Tween::Kill(bool complete) const {
    // The completion callback may well store another tween in this very handle.
    const Ref<TweenState> state = _state;
    if (state && complete) state->Complete();
    // Tested again, as completing may have ended the state.
    if (state) state->Kill();
}

bool Tween::IsActive() const {
    return _state && !_state->IsOrphaned();
}
bool Tween::IsPlaying() const {
    // A finished or paused tween can still be active, so `IsActive` alone does not tell that it
    // moves.
    return IsActive() && !_state->paused && !_state->IsDone();
}
int Tween::CompletedLoops() const {
    return _state ? _state->CompletedLoops() : 0;
}

Wait Tween::Completion() const {
    // Holds its own copy of the handle, so the caller's may be reused. The wait ends when the
    // tween is killed or orphaned too, and a paused tween keeps it waiting.
    return While([tween = *this] { return tween.IsActive(); });
}

namespace tween {

Tween Sequence(Target target) {
    // Starts with no length, which grows by what is added. Linear, so that the sequence's time
    // runs evenly and its parts are bent by their own eases only.
    return TweenState::Launch(std::make_unique<SequenceState>(), target, 0.f).SetEase(Ease::Linear);
}

Tween Timer(Target target, float seconds) {
    // The plain base state has no value to move, so only its time and callbacks count.
    return TweenState::Launch(std::make_unique<TweenState>(), target, seconds);
}

Tween DelayedCall(Target target, float seconds, Callback callback, bool realTime) {
    // On each step and not on completion, so that it can be looped and can still be given an OnComplete.
    return Timer(target, seconds).OnStepComplete(std::move(callback)).SetUnscaled(realTime);
}

}  // namespace tween
}  // namespace engine
