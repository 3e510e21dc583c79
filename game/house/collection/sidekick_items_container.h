#pragma once

#include "game/house/collection/sidekick_system.h"

/// The sidekicks in one pack. They stay the same, also over a restart, until the pack is drawn anew.
class SidekickItemsContainer : public engine::Component {
public:
    struct GuaranteedItem {
        void Describe(engine::Fields& fields);
        ::Rarity Rarity() const { return _rarity; }

        ::Rarity _rarity = ::Rarity::None;
    };

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    const std::vector<int>& ItemIDs() const { return _itemIDs; }
    /// No sidekick comes twice in a pack, but those already collected come like any other.
    void GetNewRandomItems();

private:
    void GetRandomItems();
    std::string SlotKey(std::size_t slot) const { return _prefsKey + std::to_string(slot); }

    std::string _prefsKey;
    std::vector<GuaranteedItem> _guaranteedItems;
    std::vector<int> _itemIDs;
};
