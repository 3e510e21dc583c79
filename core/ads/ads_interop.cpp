/*
 * Holds the advert state the core reads, raising events only on a real change, except for the
 * fullscreen flag.
 */
#include "core/ads/ads_interop.h"

#include "platform/device.h"

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported) {
    supportedAds = supported;
    if (_enabledAds == AdTypeFlags::None) return _enabledAds = supported;
    // Kept from before the narrowing: with 15 enabled and 3 supported, the event carries 3 while
    // the caller gets 15.
    const AdTypeFlags wanted = _enabledAds;
    SetEnabledAds(wanted);
    return wanted;
}

void AdsInterop::SetEnabledAds(AdTypeFlags formats) {
    formats = formats & supportedAds;
    if (std::exchange(_enabledAds, formats) != formats) OnEnabledAdsChanged.Invoke(formats);
}

void AdsInterop::SetFullscreenAdVisible(bool visible) {
    _isFullscreenAdVisible = visible;
    OnFullscreenAdVisibilityChanged.Invoke(visible);
}

void AdsInterop::SetMuteSounds(bool mute) {
    if (std::exchange(_muteSounds, mute) != mute) OnMuteSoundsChanged.Invoke(mute);
}

bool AdsInterop::AllowAdditionalAd() {
    return _enabledAds != AdTypeFlags::None && platform::Device::IsMobile();
}
