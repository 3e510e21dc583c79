#pragma once

#include "engine/base/enum.h"
#include "engine/base/event.h"

ENGINE_ENUM(BannerRarity, None, Common, Uncommon, Rare);

/// The free openings that the child has of each kind of pack.
class BannersStash {
public:
    static constexpr const char* BANNER_COUNT_SAVE_KEY = "SIDEKICK_BANNER_";
    /// Several packs may share one stash.
    static inline engine::Event<> OnChanged;

    static int GetFromStashNumber(BannerRarity rarity);
    /// Throws unless the number is positive.
    static void AddToStash(BannerRarity rarity, int number);
    /// Throws when there is none.
    static void RemoveOneFromStash(BannerRarity rarity);
};
