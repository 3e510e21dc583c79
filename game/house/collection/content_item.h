#pragma once

#include <map>
#include <memory>

#include "engine/scene/scene_event.h"
#include "game/house/collection/content_item_states.h"
#include "game/house/collection/sidekick_system.h"

class UniqueID;

namespace Common {

/// Something to tap that is free, is bought once with diamonds, or comes with a sidekick. What it does is wired in
/// content. Whether it is open is read from the stored settings each time.
class ContentItem : public engine::Component {
public:
    using ItemType = ContentItemType;
    static constexpr const char* PREFS_PREFIX = "Content Item - ";

    static bool IsItemBought(const std::string& id);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ItemType Type() const { return _type; }
    int SidekickID() const { return _sidekickID; }
    Rarity GetRarity() const { return SidekickSystem::GetRarity(_sidekickID); }

    void Click() { CurrentState().HandleClick(); }
    void SetState(ItemType type);
    void UpdateState() { CurrentState().UpdateState(); }
    void SetBoughtState();

    engine::SceneEvent<>& OnUnlocked() { return _onUnlockedEvent; }
    engine::SceneEvent<>& OnLocked() { return _onLockedEvent; }
    engine::SceneEvent<>& OnSucceededClick() { return _onSucceededClickEvent; }

private:
    ContentItemState& CurrentState() { return *_states.at(_currentState); }
    std::string BuyKey() const;
    void Buy();
    void HidePrice();

    ItemType _type = ItemType::Free;
    int _sidekickID = -1;
    engine::Ref<engine::SceneObject> _pricePanel;
    engine::Ref<UniqueID> _uniqueID;
    engine::Ref<ResourceBilling> _resourceBilling;
    engine::SceneEvent<> _onUnlockedEvent, _onLockedEvent, _onSucceededClickEvent;
    std::map<ItemType, std::unique_ptr<ContentItemState>> _states;
    ItemType _currentState = ItemType::Free;
};

}  // namespace Common

/// Gives the content item beside it the usual price for its kind.
class ContentItemPriceSetter : public engine::Component {
public:
    static constexpr int PAID_ITEM_PRICE = 30;
    static const std::map<Rarity, int> SidekickPrices;

    void Awake() override;
};
