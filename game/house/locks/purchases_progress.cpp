/*
 * Keeps the unlock records in a plain list, searched by item index. Both finders scan from the
 * front, so the first match counts if a save holds the same index twice.
 */
#include "game/house/locks/purchases_progress.h"

#include <algorithm>

#include "engine/assets/fields.h"

void PurchasedData::Describe(engine::Fields& fields) {
    fields.Optional("Index", Index);
    fields.Optional("Purchased", Purchased);
    fields.Optional("BoughtType", BoughtType);
}

void PurchasesProgress::Describe(engine::Fields& fields) {
    fields.Optional("Purchases", Purchases);
}

const PurchasedData* PurchasesProgress::Find(std::string_view index) const {
    const auto found = std::ranges::find(Purchases, index, &PurchasedData::Index);
    return found == Purchases.end() ? nullptr : &*found;
}

PurchasedData& PurchasesProgress::FindOrAdd(std::string_view index) {
    const auto found = std::ranges::find(Purchases, index, &PurchasedData::Index);
    // Only the index is filled in, so Purchased keeps its default of false.
    return found != Purchases.end() ? *found : Purchases.emplace_back(PurchasedData{std::string(index)});
}
