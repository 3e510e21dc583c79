/*
 * Keeps a pack of sidekick ids, at most one for each guaranteed entry, in memory and in the stored
 * settings. Waking reads the slots back in order; a slot that was not drawn, or whose id has left
 * the catalogue, makes the whole pack be drawn again. Drawing picks from a shuffled catalogue and
 * stores each id as it goes.
 */
#include "game/house/collection/sidekick_items_container.h"

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"

using namespace engine;

ENGINE_COMPONENT(SidekickItemsContainer);

namespace {
constexpr int kNotDrawn = -1;
}

void SidekickItemsContainer::GuaranteedItem::Describe(Fields& fields) {
    fields.Required("_rarity", _rarity);
}

void SidekickItemsContainer::Describe(Fields& fields) {
    fields.Required("_prefsKey", _prefsKey);
    fields.Optional("_guaranteedItems", _guaranteedItems);
}

void SidekickItemsContainer::Awake() {
    for (std::size_t slot = 0; slot < _guaranteedItems.size(); ++slot) {
        const int id = Prefs::GetInt(SlotKey(slot), kNotDrawn);
        if (id == kNotDrawn || !SidekickSystem::IsExist(id)) return GetNewRandomItems();
        _itemIDs.push_back(id);
    }
}

void SidekickItemsContainer::GetNewRandomItems() {
    _itemIDs.clear();
    GetRandomItems();
}

void SidekickItemsContainer::GetRandomItems() {
    auto deck = Utils::Shuffle(SidekickSystem::GetAllItemsInfo());
    for (const GuaranteedItem& wanted : _guaranteedItems) {
        const auto drawn = std::ranges::find(deck, wanted.Rarity(), &SidekickItemInfo::Rarity);
        if (drawn == deck.end()) {
            Log::MissingContent("too few " + EnumName(wanted.Rarity()) + " sidekicks for " + DebugName());
            continue;
        }
        // The slot number is the count of ids drawn so far, so an entry skipped above leaves no
        // gap.
        Prefs::SetInt(SlotKey(_itemIDs.size()), (*drawn)->ID());
        _itemIDs.push_back((*drawn)->ID());
        // Without this, a second entry of the same rarity would find the same sidekick again.
        deck.erase(drawn);
    }
}
