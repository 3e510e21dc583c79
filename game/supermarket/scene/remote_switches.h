#pragma once

// The parts of the supermarket that a remote value turns on or off.

#include "engine/scene/component.h"

class CashMinigame;
class DollySupermaret;
class RemoteBoolValueSO;

/// Answers the goods and the list's icons whether a tap does anything. Without one in the scene, neither does.
class GlobalSceneData : public engine::Component {
public:
    static bool IsTapPickupEnabled();
    static bool IsGoodsIconTapEnabled();

    void Describe(engine::Fields& fields) override;
    void Awake() override { _instance = this; }

private:
    static inline engine::Ref<GlobalSceneData> _instance;

    std::shared_ptr<RemoteBoolValueSO> _tapPickup;
    std::shared_ptr<RemoteBoolValueSO> _goodsIconTap;
};

namespace Zelvaro::Supermarket::ABTests {

/// Hides the shop's own trolley when every doll brings one.
class DisableSceneTrolley : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    std::shared_ptr<RemoteBoolValueSO> _remoteBoolValueSO;
    bool _valueForDisable = true;
};

}  // namespace Zelvaro::Supermarket::ABTests

/// Decides whether a customer who is left behind walks back into view.
class DollySupermarketWalkAnimationEnableABTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<DollySupermaret> _dollySupermarket;
    std::shared_ptr<RemoteBoolValueSO> _remoteBoolValueSO;
};

/// Decides whether paying is rewarded with coins on the spot.
class CashMinigameEnableRewardWindowABTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<CashMinigame> _cashMinigame;
    std::shared_ptr<RemoteBoolValueSO> _remoteBoolValueSO;
};
