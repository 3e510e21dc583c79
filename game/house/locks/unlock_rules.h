#pragma once

#include "game/house/locks/paid_config.h"
#include "game/house/locks/purchases_progress.h"

class IStaticDataService;

/// What it takes to open an item, all things considered.
struct EffectiveConfig {
    UnlockMethod Method = UnlockMethod::UnlockedByDefault;
    int Price = 0;

    bool operator==(const EffectiveConfig&) const = default;
};

/// Applies the two remote A/B switches to an item's configuration.
class ABPaidConfigHelper {
public:
    static EffectiveConfig GetItemBaseConfig(const PaidConfig& config);
    /// With the advert switch on, an item that the child cannot afford is offered for an advert instead.
    static EffectiveConfig GetItemConfig(const PaidConfig& config, int playerCoins);
};

class PurchaseValidationHelper {
public:
    /// An item without a record is locked, whatever its configuration says.
    static bool IsItemUnlocked(const PaidConfig& config, const PurchasesProgress& progress,
                               const IStaticDataService& staticData);
    static bool IsLentForTutorial(const PaidConfig& config, const IStaticDataService& staticData);
};
