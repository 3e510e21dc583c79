#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "game/flow/scenes/scenes.h"

ENGINE_ENUM(UnlockMethod, UnlockedByDefault = 0, Coins = 1, RewardAd = 3);

/// Another way to open an item, for the children in one group of an A/B test.
struct ABTestOverride {
    int TestGroup = 2;
    UnlockMethod NewUnlockMethod = UnlockMethod::UnlockedByDefault;
    int NewPrice = 0;

    void Describe(engine::Fields& fields);
};

/// How a piece of furniture, a garment or a place is opened. The first of the three flags that is set decides.
struct PaidConfig {
    /// Unique among all lockable things: the key of the saved unlock record.
    std::string Index;
    bool IsUnlockedByDefault = true;
    bool SpendCoinsUnUnlockItem = true;
    int Price = 0;
    bool CanUnlockByRewardAd = false;
    std::vector<ABTestOverride> ABTestOverrides;

    void Describe(engine::Fields& fields);
};

/// The lock on the way into a scene.
struct ScenePaidConfig {
    ::PaidConfig PaidConfig;
    Scenes TargetScene = Scenes::None;

    void Describe(engine::Fields& fields);
};

/// Every house on the map and door in the salon that can show a lock needs a row here.
class PaidScenes : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<ScenePaidConfig> ScenePaids;
};

/// The items that are lent for the first-run tutorial and locked again at its end.
class LockAfterTutorial : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<std::string> Indexes;
};
