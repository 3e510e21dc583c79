#pragma once

#include "engine/scene/scene_object.h"

namespace GameResources::AnimatedAccrualConsumption {

class ResourceItemFactory;

/// Tells of each picture that sets off or arrives.
class ISoundCaller {
public:
    virtual ~ISoundCaller() = default;

    engine::Event<> OnResourceSpawn, OnResourceCollected;
};

/// Flies a handful of diamonds between the counter and some other place. Only for show: no amount changes here.
class AnimatedState : public engine::Component, public ISoundCaller {
public:
    enum class AnimationType { Consume, Accrue };

    /// How an amount is shared out among pictures. Nothing, or less, makes no pictures.
    struct StateHelper {
        StateHelper(int count, int maxItemsNumber);

        int IterationsNumber;
        float CountPerAnimation;
    };

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void Consume(int count, engine::Vec3 target) { ActivateAnimation(count, target, AnimationType::Consume); }
    void Accrue(int count, engine::Vec3 spawnPosition) {
        ActivateAnimation(count, spawnPosition, AnimationType::Accrue);
    }

    engine::Event<> OnAnimationStart, OnAnimationComplete;

private:
    void ActivateAnimation(int count, engine::Vec3 place, AnimationType type);

    /// The counter's icon.
    engine::Ref<engine::SceneObject> _spawnPosition;
    int _maxItemsNumber = 10;
    float _delayBetweenItems = 0.1f;
    float _pathDuration = 1.f;
    float _dropDuration = 0.3f;
    float _dropRadius = 1.f;
    engine::Ref<ResourceItemFactory> _factory;
};

/// The flights to the counter.
class Accrual : public AnimatedState {};
/// The flights from the counter.
class Consumption : public AnimatedState {};

/// Ticks and chimes for the flights of its own object.
class SoundPlayer : public engine::Component {
public:
    static constexpr int MAX_NUMBER_OF_PLAYABLE_SOUNDS = 12;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayDeparture();
    void PlayArrival();

    std::vector<engine::Ref<ISoundCaller>> _soundCallers;
};

}  // namespace GameResources::AnimatedAccrualConsumption
