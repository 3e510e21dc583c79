#pragma once

// What a Tween is a handle to. For the tween module only.

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// The clock of one tween: its loops and callbacks. By itself it is a timer; subclasses move something.
class TweenState : public Object {
public:
    /// Whether callbacks run. They do not while a sequence winds back for its next loop.
    enum class Notify { No, Yes };

    /// Hands a new tween to the frame, which plays it from the next update on.
    static Tween Launch(std::unique_ptr<TweenState> state, tween::Target target, float seconds);
    /// Takes a tween out of the frame's hands; null when it is not in them.
    static std::unique_ptr<TweenState> Withdraw(TweenState& state);

    void Advance(float seconds);
    /// Goes to a moment counted from the start of the first loop, passing through every loop on the way.
    void Seek(double time, Notify notify);
    void Complete();
    void Kill();
    void Call(const Callback& callback, Notify notify = Notify::Yes) const;

    double TotalDuration() const;
    int CompletedLoops() const { return _cycle + (_done ? 1 : 0); }
    bool IsDone() const { return _done; }
    bool IsKilled() const { return _killed; }
    bool HasBegun() const { return _begun; }
    void Reopen() { _done = false; }
    virtual bool IsOrphaned() const;
    std::string DebugName() const override;

    tween::Target target, link;
    float duration = 0.f;
    float delay = 0.f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false, speedBased = false, unscaled = false, paused = false, nested = false;
    Callback onStart, onUpdate, onStepComplete, onPause, onComplete;
    Action<int> onWaypointChange;

protected:
    /// Reads the start value; returns the length of the way, for a speed-based tween.
    virtual float Begin() { return duration; }
    /// `share` is eased. `rounds` is how many whole ways an incremental tween has behind it.
    virtual void Apply(float /*share*/, int /*rounds*/, Notify) {}
    /// Between two loops that both run forwards: to the start of the next, or back to the end of the one before.
    virtual void Wrap(bool /*toStart*/) {}
    virtual void KillParts() {}

private:
    void ApplyInCycle(float share, Notify notify);

    double _time = 0.;
    float _waited = 0.f;
    int _cycle = 0;
    bool _begun = false, _done = false, _killed = false;
};

class SequenceState final : public TweenState {
public:
    void Insert(float at, TweenState& tween);
    void Insert(float at, Callback callback);
    bool IsOrphaned() const override;

    /// Where the part put in last begins, its delay included: a joined one begins there too.
    float lastAddedAt = 0.f;

protected:
    void Apply(float share, int rounds, Notify notify) override;
    void Wrap(bool toStart) override;
    void KillParts() override;

private:
    static constexpr float kBeforeStart = -1.f;

    struct Part {
        float start, end;
        std::unique_ptr<TweenState> tween;
        Callback callback;
    };
    void Add(Part part);
    void MoveCursor(float to, Notify notify);

    /// In the order of their starts.
    std::vector<Part> _parts;
    float _cursor = kBeforeStart;
};

}  // namespace engine
