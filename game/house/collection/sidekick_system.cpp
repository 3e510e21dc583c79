/*
 * Answers questions about the sidekick catalogue and about which sidekicks are unlocked. The
 * catalogue is one shared asset, loaded on first use, and the list queries filter a copy of it.
 * The unlocked state is kept apart from it in the stored settings, under one key per id, and is
 * read anew for each query.
 */
#include "game/house/collection/sidekick_system.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/storage/prefs.h"

using namespace engine;

ENGINE_DATA(SidekickItemInfo);
ENGINE_DATA(SidekickItemsData);
ENGINE_DATA(SidekickRarityContainer);

namespace {

// Id 7 gives the key "SidekickSystem-7". Changing the prefix would lose what players have
// unlocked.
std::string UnlockedKey(int id) {
    return SidekickSystem::SAVE_KEY + std::to_string(id);
}

}  // namespace

void SidekickItemInfo::Describe(Fields& fields) {
    fields.Required("_id", _id);
    fields.Required("_rarity", _rarity);
}

void SidekickItemsData::Describe(Fields& fields) {
    fields.Optional("_currentID", _currentID);
    fields.Optional("_itemsInfo", _itemsInfo);
}

SidekickInfoPtr SidekickItemsData::GetItemInfo(int id) const {
    // The first match wins, so ids have to be unique for every sidekick to be reachable.
    const auto found = std::ranges::find(_itemsInfo, id, &SidekickItemInfo::ID);
    return found == _itemsInfo.end() ? nullptr : *found;
}

void SidekickRarityContainer::RarityContainer::Describe(Fields& fields) {
    fields.Required("Rarity", Rarity);
    fields.Required("Sprite", Sprite);
    fields.Required("Back", Back);
}

void SidekickRarityContainer::Describe(Fields& fields) {
    fields.Optional("_rarityContainers", _rarityContainers);
}

SidekickItemsData& SidekickSystem::ItemsData() {
    // Loaded once. A null result is kept too, so later calls throw again without another try at
    // loading.
    static const auto catalogue = Resources::Load<SidekickItemsData>("Sidekick/ItemsData");
    if (!catalogue) throw std::runtime_error("the sidekick catalogue is missing");
    return *catalogue;
}

std::vector<SidekickInfoPtr> SidekickSystem::GetAllItemsByRarity(Rarity rarity) {
    auto items = GetAllItemsInfo();
    std::erase_if(items, [&](const auto& item) { return item->Rarity() != rarity; });
    return items;
}

std::vector<SidekickInfoPtr> SidekickSystem::GetSidekickItemInfo(const std::vector<int>& ids) {
    // Filtering the catalogue rather than looking up each id means that unknown ids drop out and
    // repeated ones count once: {5, 2, 5} gives at most two sidekicks.
    auto items = GetAllItemsInfo();
    std::erase_if(items, [&](const auto& item) { return std::ranges::find(ids, item->ID()) == ids.end(); });
    return items;
}

std::vector<int> SidekickSystem::GetAllItems() {
    std::vector<int> ids;
    for (const auto& item : GetAllItemsInfo()) ids.push_back(item->ID());
    return ids;
}

Rarity SidekickSystem::GetRarity(int id) {
    const SidekickInfoPtr item = ItemsData().GetItemInfo(id);
    return item ? item->Rarity() : Rarity::None;
}

bool SidekickSystem::IsUnlocked(int id) {
    // Only a stored 1 counts as unlocked.
    return Prefs::GetInt(UnlockedKey(id)) == 1;
}

void SidekickSystem::SetUnlocked(int id) {
    Prefs::SetInt(UnlockedKey(id), 1);
    Prefs::Save();
}

std::vector<int> SidekickSystem::GetAllLockedItems() {
    // A copy, so erasing from it leaves the catalogue whole.
    auto ids = GetAllItems();
    std::erase_if(ids, IsUnlocked);
    return ids;
}

int SidekickSystem::GetUnlockedNumber() {
    // Counts over the catalogue, so a stored unlock for an id no longer in it is not included.
    return static_cast<int>(std::ranges::count_if(GetAllItems(), IsUnlocked));
}
