/*
 * Declares the service that opens lockable things, as an interface and its implementation. The
 * private methods carry a tap onward: Clicked leads to ByuItemForCoins or UnlockItemForAdRewarded,
 * and a watched advert ends in OnRewardedAdSuccess. Coins and purchase records stay in the shared
 * progress; the service itself keeps only its handlers and references to other services.
 */
#pragma once

#include <string>
#include <vector>

#include "game/flow/container/service.h"
#include "game/house/locks/paid_config.h"
#include "game/house/locks/purchases_progress.h"

class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;
class PurchaseHandler;

/// Shows the scene's lockable things locked or open, and answers a tap on a locked one with coins or an advert.
/// What is bought reaches the disk at the next scene change.
class IShoppingService : public IService {
public:
    // Forgets the current handlers, whose later taps then go unanswered.
    virtual void Cleanup() = 0;
    // Applies the unlock rules, while ItemPurchased looks only at the saved record.
    virtual bool IsItemUnlocked(const PaidConfig& config) const = 0;
    virtual bool ItemPurchased(const std::string& index) const = 0;
    // Only writes the record: it takes no coins, and a lock on screen stays shut until its handler
    // is told.
    virtual void BuyItem(const std::string& index, BoughtType boughtType) = 0;
    // Leaves a closed record even for an item that had none.
    virtual void LockItem(const std::string& index) = 0;
    /// Does nothing when the child cannot afford it.
    virtual void ByuItemForCoins(const std::string& index, int price, engine::Ref<PurchaseHandler> handler) = 0;
    virtual void AddItemsOnScene(engine::Ref<PurchaseHandler> handler, const PaidConfig& config) = 0;
};

class ShoppingService : public IShoppingService {
public:
    ShoppingService(engine::Ref<IPersistentProgressService> persistentProgressService,
                    engine::Ref<ISaveLoadService> saveLoadService, engine::Ref<IStaticDataService> staticDataService);

    void Cleanup() override;
    bool IsItemUnlocked(const PaidConfig& config) const override;
    bool ItemPurchased(const std::string& index) const override;
    void BuyItem(const std::string& index, BoughtType boughtType) override;
    void LockItem(const std::string& index) override;
    void ByuItemForCoins(const std::string& index, int price, engine::Ref<PurchaseHandler> handler) override;
    void AddItemsOnScene(engine::Ref<PurchaseHandler> handler, const PaidConfig& config) override;

private:
    void Clicked(engine::Ref<PurchaseHandler> handler);
    void SpendCoins(int price);
    void UnlockItemForAdRewarded(const std::string& index, engine::Ref<PurchaseHandler> handler);
    void OnRewardedAdSuccess(const std::string& index, engine::Ref<PurchaseHandler> handler);
    int Coins() const;
    // Const, yet the records can be changed through it, because they belong to the progress.
    PurchasesProgress& Records() const;

    engine::Ref<IPersistentProgressService> _persistentProgressService;
    engine::Ref<ISaveLoadService> _saveLoadService;
    engine::Ref<IStaticDataService> _staticDataService;
    // The handlers listened to, which Cleanup needs in order to unsubscribe.
    std::vector<engine::Ref<PurchaseHandler>> _itemsOnScene;
};
