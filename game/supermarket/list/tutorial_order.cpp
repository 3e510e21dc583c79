/*
 * Saves a goods list as a count under one key and each good's enum name under a numbered key. The
 * count key alone decides whether a list exists, so even an empty stored list counts as one.
 */
#include "game/supermarket/list/tutorial_order.h"

#include "engine/storage/prefs.h"

using engine::Prefs;

namespace TutorialOrder {

namespace {

constexpr const char* kCountKey = "OrderSupermarket";

// Index 0 gives "OrderSupermarket0".
std::string EntryKey(int index) {
    return kCountKey + std::to_string(index);
}

}  // namespace

bool Exists() {
    return Prefs::HasKey(kCountKey);
}

void Store(const std::vector<Goods>& goods) {
    Prefs::SetInt(kCountKey, static_cast<int>(goods.size()));
    for (int index = 0; const Goods good : goods) Prefs::SetString(EntryKey(index++), engine::EnumName(good));
}

std::vector<Goods> Load() {
    std::vector<Goods> goods;
    for (int index = 0; index < Prefs::GetInt(kCountKey); ++index) {
        if (const auto good = engine::ParseEnum<Goods>(Prefs::GetString(EntryKey(index)))) goods.push_back(*good);
    }
    return goods;
}

void Delete() {
    // The entries go first, because the count that bounds this loop is read from the key deleted
    // last.
    for (int index = 0; index < Prefs::GetInt(kCountKey); ++index) Prefs::DeleteKey(EntryKey(index));
    Prefs::DeleteKey(kCountKey);
}

}  // namespace TutorialOrder
