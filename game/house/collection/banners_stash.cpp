/*
 * Keeps a count of stored banners for each rarity in Prefs, under a shared prefix followed by the
 * rarity's name. Both changes go through Store, which writes first and then raises OnChanged, so
 * listeners read the new count.
 */
#include "game/house/collection/banners_stash.h"

#include <stdexcept>

#include "engine/base/math.h"
#include "engine/base/registration.h"
#include "engine/storage/prefs.h"

using engine::Prefs;

namespace {

ENGINE_REGISTER(Prefs::DeclareCount(std::string(BannersStash::BANNER_COUNT_SAVE_KEY) + "*"));

std::string CountKey(BannerRarity rarity) {
    return BannersStash::BANNER_COUNT_SAVE_KEY + engine::EnumName(rarity);
}

void Store(BannerRarity rarity, int count) {
    Prefs::SetInt(CountKey(rarity), count);
    BannersStash::OnChanged();
}

}  // namespace

int BannersStash::GetFromStashNumber(BannerRarity rarity) {
    return Prefs::GetInt(CountKey(rarity));
}

void BannersStash::AddToStash(BannerRarity rarity, int number) {
    // Refused before anything is written, so a bad number raises no OnChanged.
    if (number <= 0) throw std::invalid_argument("Can't add negative or equal to zero number");
    Store(rarity, engine::SaturatingAdd(GetFromStashNumber(rarity), number));
}

void BannersStash::RemoveOneFromStash(BannerRarity rarity) {
    const int count = GetFromStashNumber(rarity);
    // Callers need at least one in the stash: a count of 1 becomes 0, and the next call throws.
    if (count <= 0) throw std::logic_error("Can't remove element from stash because number is zero");
    Store(rarity, count - 1);
}
