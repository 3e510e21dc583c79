/*
 * Joins a scene's lock handlers to the coins and the saved purchases. AddItemsOnScene sets a
 * handler's first state and listens for its clicks. Clicked finds the unlock method and takes the
 * coin or the advert path, and both write the record before they open the handler.
 */
#include "game/house/locks/shopping_service.h"

#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/locks/purchase_handler.h"
#include "game/house/locks/unlock_rules.h"
#include "services/ads/ads_manager.h"

using namespace engine;

ShoppingService::ShoppingService(Ref<IPersistentProgressService> persistentProgressService,
                                 Ref<ISaveLoadService> saveLoadService, Ref<IStaticDataService> staticDataService)
    : _persistentProgressService(persistentProgressService),
      _saveLoadService(saveLoadService),
      _staticDataService(staticDataService) {}

void ShoppingService::Cleanup() {
    for (const auto& handler : _itemsOnScene) {
        // A handler may be gone by now, and an empty reference has nothing to unsubscribe.
        if (handler) handler->OnClick -= {this, &ShoppingService::Clicked};
    }
    _itemsOnScene.clear();
}

bool ShoppingService::IsItemUnlocked(const PaidConfig& config) const {
    return PurchaseValidationHelper::IsItemUnlocked(config, Records(), *_staticDataService);
}

bool ShoppingService::ItemPurchased(const std::string& index) const {
    const PurchasedData* record = Records().Find(index);
    return record && record->Purchased;
}

void ShoppingService::BuyItem(const std::string& index, BoughtType boughtType) {
    // Replaces the whole record, so buying twice leaves one entry with the latest type.
    Records().FindOrAdd(index) = {index, true, boughtType};
}

void ShoppingService::LockItem(const std::string& index) {
    Records().FindOrAdd(index) = {index, false, BoughtType::None};
}

void ShoppingService::ByuItemForCoins(const std::string& index, int price, Ref<PurchaseHandler> handler) {
    // The exact price is enough: 50 coins buy an item for 50 and leave 0.
    if (Coins() < price) return handler->Refuse();
    SpendCoins(price);
    BuyItem(index, BoughtType::Coins);
    handler->UnLock();
}

void ShoppingService::AddItemsOnScene(Ref<PurchaseHandler> handler, const PaidConfig& config) {
    _itemsOnScene.push_back(handler);
    // Initialize stores the config that Clicked reads, so it comes before the subscription.
    handler->Initialize(config, IsItemUnlocked(config));
    handler->OnClick += {this, &ShoppingService::Clicked};
}

void ShoppingService::Clicked(Ref<PurchaseHandler> handler) {
    const PaidConfig& config = handler->PaidConfig();
    // Worked out anew at each tap, since the coins may have changed; a method other than the two
    // below does nothing.
    const EffectiveConfig unlock = ABPaidConfigHelper::GetItemConfig(config, Coins());
    if (unlock.Method == UnlockMethod::Coins) ByuItemForCoins(config.Index, unlock.Price, handler);
    if (unlock.Method == UnlockMethod::RewardAd) UnlockItemForAdRewarded(config.Index, handler);
}

void ShoppingService::SpendCoins(int price) {
    _persistentProgressService->Progress().Player.CoinsBank.SetCoins(Coins() - price);
}

// The callback keeps its own copies of the index and handler, so it can run after this call has
// returned.
void ShoppingService::UnlockItemForAdRewarded(const std::string& index, Ref<PurchaseHandler> handler) {
    // When the advert fails, the item just stays locked.
    AdsManager::ShowRewardedAd({this, [this, index, handler] { OnRewardedAdSuccess(index, handler); }}, nullptr);
}

void ShoppingService::OnRewardedAdSuccess(const std::string& index, Ref<PurchaseHandler> handler) {
    // Recorded before the handler is looked at, so the reward counts even if the handler has gone.
    BuyItem(index, BoughtType::RewardAd);
    if (handler) handler->UnLock();
}

int ShoppingService::Coins() const {
    return _persistentProgressService->Progress().Player.CoinsBank.Coins();
}

PurchasesProgress& ShoppingService::Records() const {
    return _persistentProgressService->Progress().Purchases;
}
