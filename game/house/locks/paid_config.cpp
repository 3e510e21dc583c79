/*
 * Names the fields of the lock settings for the engine's data code. The nested records describe
 * themselves in turn, from the list of scenes down to the A/B overrides of one item.
 */
#include "game/house/locks/paid_config.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_DATA(PaidScenes);
ENGINE_DATA(LockAfterTutorial);

void ABTestOverride::Describe(Fields& fields) {
    fields.Optional("TestGroup", TestGroup);
    fields.Optional("NewUnlockMethod", NewUnlockMethod);
    fields.Optional("NewPrice", NewPrice);
}

void PaidConfig::Describe(Fields& fields) {
    fields.Required("Index", Index);
    // This defaults to true and is the first flag to decide, so a row that gives only an Index is
    // open.
    fields.Optional("IsUnlockedByDefault", IsUnlockedByDefault);
    fields.Optional("SpendCoinsUnUnlockItem", SpendCoinsUnUnlockItem);
    fields.Optional("Price", Price);
    fields.Optional("CanUnlockByRewardAd", CanUnlockByRewardAd);
    fields.Optional("ABTestOverrides", ABTestOverrides);
}

void ScenePaidConfig::Describe(Fields& fields) {
    fields.Required("PaidConfig", PaidConfig);
    fields.Required("TargetScene", TargetScene);
}

void PaidScenes::Describe(Fields& fields) {
    fields.Optional("ScenePaids", ScenePaids);
}

void LockAfterTutorial::Describe(Fields& fields) {
    fields.Optional("Indexes", Indexes);
}
