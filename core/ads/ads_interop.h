#pragma once

#include "core/runtime/safe_event.h"

ENGINE_ENUM(AdTypeFlags, None = 0, Small = 1, Interstitial = 2, Rewarded = 4, AppOpen = 8, Everything = 15);

constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// What the core needs to know about adverts. The advert manager writes it, so the core need not know the manager.
class AdsInterop {
public:
    static inline SafeEvent<AdTypeFlags> OnEnabledAdsChanged;
    static inline SafeEvent<bool> OnMuteSoundsChanged;
    /// Raised on every assignment, changed or not.
    static inline SafeEvent<bool> OnFullscreenAdVisibilityChanged;

    /// Narrows the enabled formats to the supported ones, and returns those that were asked for.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supported);

    static AdTypeFlags enabledAds() { return _enabledAds; }
    static void SetEnabledAds(AdTypeFlags formats);
    static bool isFullscreenAdVisible() { return _isFullscreenAdVisible; }
    static void SetFullscreenAdVisible(bool visible);
    static bool muteSounds() { return _muteSounds; }
    static void SetMuteSounds(bool mute);
    static bool AllowAdditionalAd();

    static inline AdTypeFlags supportedAds = AdTypeFlags::Everything;
    static inline bool isChildrenAudience = false;

private:
    static inline AdTypeFlags _enabledAds = AdTypeFlags::Everything;
    static inline bool _isFullscreenAdVisible = false;
    static inline bool _muteSounds = false;
};
