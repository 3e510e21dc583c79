#pragma once

#include <memory>

#include "game/interaction/hints/finger.h"

/// One step of a finger hint, as its chain sees it.
class ITutorialPrimitive : public virtual engine::Object {
public:
    virtual void Play() = 0;
    /// Stops without completing.
    virtual void Kill() = 0;
    virtual void Pause() = 0;
    /// Stops, and tells the listeners that the step is done.
    virtual void Complete() = 0;
    virtual void SetFinger(engine::Ref<WEQ_Tutorials::Finger> finger) = 0;

    virtual void _OnStart(engine::Callback callback) = 0;
    virtual void _OnComplete(engine::Callback callback) = 0;
    virtual void _OnUpdate(engine::Callback callback) = 0;
    virtual void _SetDelay(float seconds) = 0;
    virtual void _SetLoops(int cycles, engine::LoopType type) = 0;
    virtual void _SetSpeedBase(bool speedBased) = 0;
    virtual void _SetEase(engine::Ease ease) = 0;
    virtual void _SetUpdate(bool unscaledTime) = 0;
};

using TutorialPrimitivePtr = std::shared_ptr<ITutorialPrimitive>;

/// A world position, given as such or as the object that is there now.
struct HintPoint : engine::Vec3 {
    HintPoint(engine::Vec3 position) : engine::Vec3(position) {}
    HintPoint(engine::Ref<engine::SceneObject> object) : engine::Vec3(object->Position()) {}
};

/// What all steps share: each places the hand, starts one of its clips and runs one tween, which moves the hand or
/// only measures the step's time. The tween dies with the step and with the hand.
class TutorialPrimitive : public ITutorialPrimitive {
public:
    void Play() override;
    void Kill() override;
    void Pause() override;
    void Complete() override;
    void SetFinger(engine::Ref<WEQ_Tutorials::Finger> finger) override { _finger = finger; }

    void _OnStart(engine::Callback callback) override { _onStartCallbacks += callback; }
    void _OnComplete(engine::Callback callback) override { _onCompleteCallbacks += callback; }
    void _OnUpdate(engine::Callback callback) override { _onUpdateCallbacks += callback; }
    void _SetDelay(float seconds) override { _delay = seconds; }
    void _SetLoops(int cycles, engine::LoopType type) override;
    void _SetSpeedBase(bool speedBased) override { _speedBased = speedBased; }
    void _SetEase(engine::Ease ease) override { _ease = ease; }
    void _SetUpdate(bool unscaledTime) override { _unscaledTime = unscaledTime; }

protected:
    /// Whether a timer may follow `_unscaledTime`.
    enum class Clock { GameTime, AsSet };

    virtual void DefineAnimation() = 0;
    virtual void CreateTweens() = 0;
    /// Keeps the hand on `parent`, for the steps that allow it.
    virtual void Follow(engine::Ref<engine::SceneObject> parent);

    void LoopClip(const std::string& clip) { _finger->SetAnimation(clip, "", true); }
    void PlaceHand(engine::Vec3 position) { _finger->Owner()->SetPosition(position); }
    /// Makes this the step's tween, with the step's settings and callbacks.
    void Run(engine::Tween tween);
    void RunTimerAt(engine::Vec3 position, float seconds, Clock clock);
    void RaiseStart();

    engine::Event<> _onStartCallbacks, _onCompleteCallbacks, _onStepCompleteCallbacks, _onPauseCallbacks,
        _onUpdateCallbacks, _onWaypointChangeCallbacks;
    int _loops = 1;
    engine::LoopType _loopType = engine::LoopType::Restart;
    float _duration = 1.f;
    float _delay = 0.f;
    engine::Ease _ease = engine::Ease::Linear;
    bool _speedBased = false;
    bool _unscaledTime = false;
    engine::Ref<WEQ_Tutorials::Finger> _finger;
    bool _isParentAvaliable = false;
    engine::Ref<engine::SceneObject> _parent;
    engine::Tween _tween;
};

/// Adds setters that chain on the step's own class: `tap->SetDelay(1).SetLoops(-1)`.
template <class T>
class TutorialPrimitiveBase : public TutorialPrimitive {
public:
    T& SetLoops(int cycles, engine::LoopType type = engine::LoopType::Restart) {
        return _SetLoops(cycles, type), Self();
    }
    T& SetDelay(float seconds) { return _SetDelay(seconds), Self(); }
    T& SetEase(engine::Ease ease) { return _SetEase(ease), Self(); }
    T& SetSpeedBase(bool speedBased) { return _SetSpeedBase(speedBased), Self(); }
    T& SetUpdate(bool unscaledTime) { return _SetUpdate(unscaledTime), Self(); }
    T& SetParent(engine::Ref<engine::SceneObject> parent) { return Follow(parent), Self(); }

    T& OnStart(engine::Callback callback) { return Listen(_onStartCallbacks, callback); }
    T& OnComplete(engine::Callback callback) { return Listen(_onCompleteCallbacks, callback); }
    T& OnPause(engine::Callback callback) { return Listen(_onPauseCallbacks, callback); }
    T& OnStepComplete(engine::Callback callback) { return Listen(_onStepCompleteCallbacks, callback); }
    T& OnUpdate(engine::Callback callback) { return Listen(_onUpdateCallbacks, callback); }
    T& OnWayPointChange(engine::Callback callback) { return Listen(_onWaypointChangeCallbacks, callback); }

protected:
    T& Self() { return static_cast<T&>(*this); }

private:
    T& Listen(engine::Event<>& event, const engine::Callback& callback) {
        event += callback;
        return Self();
    }
};
