/*
 * Works out how an item is opened (free, coins or advert) and whether the player already has it.
 * GetItemBaseConfig reads the item's flags and A/B overrides, GetItemConfig then weighs the price
 * against the player's coins, and IsItemUnlocked falls back on that result when the purchase
 * record alone does not settle the matter.
 */
#include "game/house/locks/unlock_rules.h"

#include <algorithm>
#include <climits>

#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/tutorial_keys.h"
#include "services/remote/remote_config.h"

EffectiveConfig ABPaidConfigHelper::GetItemBaseConfig(const PaidConfig& config) {
    const auto change = std::ranges::find(config.ABTestOverrides, FBRemoteConfig::kOn, &ABTestOverride::TestGroup);
    // The override wins even over IsUnlockedByDefault, and the first entry in group kOn is the one
    // taken.
    if (change != config.ABTestOverrides.end() && FBRemoteConfig::IsOn(ConfigKey::AB_ADS_items)) {
        return {change->NewUnlockMethod, change->NewPrice};
    }
    if (config.IsUnlockedByDefault) return {};
    if (config.SpendCoinsUnUnlockItem) return {UnlockMethod::Coins, config.Price};
    if (config.CanUnlockByRewardAd) return {UnlockMethod::RewardAd, 0};
    // An item with no flag set also ends up as UnlockedByDefault at price 0.
    return {};
}

EffectiveConfig ABPaidConfigHelper::GetItemConfig(const PaidConfig& config, int playerCoins) {
    const EffectiveConfig base = GetItemBaseConfig(config);
    // With a price of 50, 50 coins keep the coin offer and 49 can turn it into an advert.
    const bool isTooDear = base.Method == UnlockMethod::Coins && playerCoins < base.Price;
    return isTooDear && FBRemoteConfig::IsOn(ConfigKey::AB_Item_ads) ? EffectiveConfig{UnlockMethod::RewardAd, 0}
                                                                     : base;
}

bool PurchaseValidationHelper::IsItemUnlocked(const PaidConfig& config, const PurchasesProgress& progress,
                                              const IStaticDataService& staticData) {
    const PurchasedData* record = progress.Find(config.Index);
    if (!record) return false;
    const BoughtType how = record->BoughtType;
    if (how == BoughtType::Coins || how == BoughtType::Tutorial || how == BoughtType::RewardAd) return true;
    // No price exceeds INT_MAX, so the coin check cannot change the method here.
    return IsLentForTutorial(config, staticData) ||
           ABPaidConfigHelper::GetItemConfig(config, INT_MAX).Method == UnlockMethod::UnlockedByDefault;
}

bool PurchaseValidationHelper::IsLentForTutorial(const PaidConfig& config, const IStaticDataService& staticData) {
    return !TutorialKeys::IsComplete() && std::ranges::count(staticData.ForLockedAfterTutorial(), config.Index) > 0;
}
