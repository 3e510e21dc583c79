#pragma once

#include "engine/tween/tween.h"
#include "game/house/diamonds/resource.h"

class PositionCalculation;
class ResourceView;
namespace engine {
class RectTransform;
}

namespace GameResources::AnimatedAccrualConsumption {

class AnimatedState;

/// A counter's flights in both directions, behind one front.
class ResourceViewAnimation : public engine::Component {
public:
    void Awake() override;
    void Consume(int count, engine::Vec3 target);
    void Accrue(int count, engine::Vec3 spawnPosition);

    engine::Event<> OnAnimationStart, OnAnimationComplete;

private:
    engine::Ref<AnimatedState> _consumeState, _accrueState;
};

/// Slides a counter on and off the screen.
class ShowHideState : public engine::Component {
public:
    enum class State { Visible, Hidden };

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void Show();
    void Hide();
    State CurrentState() const { return _state; }

    /// At the end of every slide, even one that had nowhere to go.
    engine::Event<State> OnStateChanged;

private:
    engine::Tween Slide(engine::Vec2 position, State state);

    engine::Vec2 _visiblePosition{}, _hiddenPosition{};
    float _duration = 0.25f;
    engine::Ref<engine::RectTransform> _rectTransform;
    State _state = State::Visible;
    engine::Tween _showTween, _hideTween;
};

/// Lets anything ask for a flight without knowing the counter, which slides in, plays it and leaves again.
class ResourceViewInteractive : public engine::Component {
public:
    static inline engine::Event<int, ResourceType, engine::Vec3> OnCallConsume, OnCallAccrue;
    static void Consume(int count, ResourceType type, engine::Vec3 target) { OnCallConsume(count, type, target); }
    static void Accrue(int count, ResourceType type, engine::Vec3 spawnPosition) {
        OnCallAccrue(count, type, spawnPosition);
    }

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Operation {
        int count;
        engine::Vec3 position;
    };

    void QueueConsume(int count, ResourceType type, engine::Vec3 position);
    void QueueAccrue(int count, ResourceType type, engine::Vec3 position);
    void Queue(std::vector<Operation>& queue, ResourceType type, Operation operation);
    void OnPanelStateChanged(ShowHideState::State state);
    void PlayQueues();
    engine::Vec3 Converted(engine::Vec3 position) const;

    engine::Ref<PositionCalculation> _positionCalculation;
    /// For a counter that is always in view.
    bool _ignoreShowHideState = false;
    float _timeoutForHide = 1.25f;
    std::vector<Operation> _consumeOperations, _accrueOperations;
    engine::Ref<ResourceViewAnimation> _resourceViewAnimation;
    engine::Ref<ShowHideState> _showHideState;
    engine::Ref<ResourceView> _resourceView;
    engine::RoutineHandle _hideRoutine;
};

}  // namespace GameResources::AnimatedAccrualConsumption
