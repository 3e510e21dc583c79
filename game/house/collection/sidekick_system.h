#pragma once

#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/enum.h"

namespace engine {
class Sprite;
}

ENGINE_ENUM(Rarity, None, Common, Uncommon, Rare);

/// One sidekick of the catalogue. Its card is the template "Sidekick/ViewItems/<id>".
class SidekickItemInfo : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    int ID() const { return _id; }
    ::Rarity Rarity() const { return _rarity; }

private:
    int _id = 0;
    ::Rarity _rarity = ::Rarity::None;
};

using SidekickInfoPtr = std::shared_ptr<SidekickItemInfo>;

/// Every sidekick there is to collect.
class SidekickItemsData : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    /// The last id given out, for whoever adds a sidekick.
    int CurrentID() const { return _currentID; }
    const std::vector<SidekickInfoPtr>& ItemsInfo() const { return _itemsInfo; }
    void AddNewItemInfo(SidekickInfoPtr info) { _itemsInfo.push_back(std::move(info)); }
    /// Null for an unknown id.
    SidekickInfoPtr GetItemInfo(int id) const;

private:
    int _currentID = 0;
    std::vector<SidekickInfoPtr> _itemsInfo;
};

/// The front and the back of each rarity's cards.
class SidekickRarityContainer : public engine::DataAsset {
public:
    struct RarityContainer {
        void Describe(engine::Fields& fields);

        ::Rarity Rarity = ::Rarity::None;
        std::shared_ptr<engine::Sprite> Sprite, Back;
    };

    void Describe(engine::Fields& fields) override;

private:
    std::vector<RarityContainer> _rarityContainers;
};

/// The catalogue, and which of it the child has collected. All lists are in the catalogue's order.
class SidekickSystem {
public:
    static constexpr const char* SAVE_KEY = "SidekickSystem-";

    static SidekickItemsData& ItemsData();
    static const std::vector<SidekickInfoPtr>& GetAllItemsInfo() { return ItemsData().ItemsInfo(); }
    static std::vector<SidekickInfoPtr> GetAllItemsByRarity(Rarity rarity);
    static std::vector<SidekickInfoPtr> GetSidekickItemInfo(const std::vector<int>& ids);
    static std::vector<int> GetAllItems();
    static bool IsExist(int id) { return ItemsData().GetItemInfo(id) != nullptr; }
    /// None for an unknown id.
    static Rarity GetRarity(int id);

    static bool IsUnlocked(int id);
    static void SetUnlocked(int id);
    static std::vector<int> GetAllLockedItems();
    static int GetUnlockedNumber();
};
