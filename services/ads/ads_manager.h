#pragma once

#include <memory>
#include <string>

#include "core/ads/ads_interop.h"
#include "platform/mediation.h"

class BaseBannerLifecycle;

/// Shows adverts. No caller is left waiting: a refused request still gets its closed or fail callback, in the next
/// frame.
class AdsManager {
public:
    using AdFormat = platform::AdFormat;
    using AdPosition = platform::AdPosition;

    /// A listener that comes too late is told all the same.
    struct InitializationListeners {
        void operator+=(platform::Mediation::InitListener listener) const;
        void operator-=(const platform::Mediation::InitListener& listener) const {
            mediationInitializationEvent -= listener;
        }
    };
    static constexpr InitializationListeners onMediationManagerInitialized{};

    static inline SafeEvent<bool> OnAdsEnabled;
    static inline SafeEvent<> OnBannerShown, OnBannerHidden;
    static inline SafeEvent<> OnInterstitialShown, OnInterstitialClosed;
    static inline SafeEvent<> OnRewardedShown, OnRewardedComplete, OnRewardedClosed;
    static inline SafeEvent<AdTypeFlags>& OnEnabledAdsChanged = AdsInterop::OnEnabledAdsChanged;

    static void AwakeManager();
    static void CreateManager();

    static bool ShowInterstitial();
    static bool ShowRewardedVideoAd();
    /// Exactly one of the two is called. Asked during another advert, the request shares that one's outcome.
    static void ShowRewardedAd(engine::Callback success, engine::Callback fail) {
        TryShowRewardedVideoAd(success, fail);
    }
    static bool TryShowRewardedVideoAd(engine::Callback successful, engine::Callback fail);
    static bool ShowRewardedElseInterAd(engine::Callback successful, engine::Callback fail) {
        return TryShowRewardedVideoAd(successful, fail);
    }
    static bool Show(AdFormat format);
    /// True also when an advert is up already: its end will raise the events.
    static bool ShowInternal(AdFormat format, engine::Ref<platform::MediationManager> manager);

    static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
    static bool IsAdsEnabled(AdTypeFlags flags) { return (AdsInterop::enabledAds() & flags) == flags; }
    static bool IsAdsProcessing(AdFormat format) { return current && current->IsEnabled(format); }
    static bool IsAdReady(AdFormat format);
    static bool IsInterstitialReady() { return IsAdReady(AdFormat::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(AdFormat::Rewarded); }
    static bool IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }
    static bool IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }
    static std::string GetInfoLastActiveAd(AdFormat format);
    /// "Network(creative)".
    static std::string DescribeImpression(const platform::AdImpression& impression);

    /// Spacing interstitials is the platform's business.
    static void ResetLastInterstitialTime() { platform::Mediation::RestartInterstitialInterval(); }
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0.f; }
    static void SetInterDelayDone() {}

    static BaseBannerLifecycle& smallBannerLifecycle();
    /// Makes `successor`, which takes over the state of the present one, the lifecycle in charge.
    static void SetBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> successor);
    static bool GetBannerVisible();
    static platform::AdSize GetAdSize() { return bannerView ? bannerView->Size() : platform::AdSize::Banner; }
    static AdPosition GetAdPos() { return bannerView ? bannerView->Position() : AdPosition::BottomCenter; }
    static engine::Vec2 GetBannerSizeInPX() { return bannerView ? bannerView->SizeInPixels() : engine::Vec2(0.f); }
    /// These hold until the end of the scene.
    static void ShowSmallBanner();
    static void ShowSmallBanner(AdPosition position);
    static void HideSmallBanner();
    static void SetBannerPosition(AdPosition position);
    static void RefreshSmallBanner(AdPosition position, platform::AdSize) { SetBannerPosition(position); }
    static void RefreshSmallBannerForCurrentScene();
    static void SetBannerActiveInternal(bool active);

    static inline engine::Ref<platform::MediationManager> current;
    /// Serves interstitials only, when the configuration asks for a second manager.
    static inline engine::Ref<platform::MediationManager> promo;
    static inline engine::Ref<platform::AdView> bannerView;

private:
    static void BuildMainManager(const platform::Mediation::Configuration& configuration);
    static void FollowInterstitials(platform::MediationManager& manager);
    static void EndRewardedRequests();

    static void CallbackRewardCompleted();
    static void CallbackRewardClosed();
    static void CallbackRewardFail(const std::string& error);
    static void CallbackInterstitialClosed();
    static void CallbackInterstitialFail(const std::string& error);
    static void CallbackSaveImpression(const platform::AdImpression& impression);
    static void CallbackBannerImpression(const platform::AdImpression& impression);
    static void CallbackBannerFail(const platform::AdError& error);
    static void CallEnabledAdsChanged(AdTypeFlags flags);
    static void CallMuteSoundsChanged(bool mute);

    static inline std::shared_ptr<BaseBannerLifecycle> bannerLifecycle;
    static inline platform::AdSize bannerSize = platform::AdSize::Unset;
    static inline engine::Event<const std::optional<std::string>&> mediationInitializationEvent;
    static inline SafeEvent<> rewardedSuccessfulOnceEvent;
    static inline SafeEvent<> rewardedFailOnceEvent;
};

/// An older way in to the same.
class ManagerGoogle {
public:
    static bool Show(platform::AdFormat format) { return AdsManager::Show(format); }
    static bool IsAdmobEnabled() { return AdsManager::IsAdsEnabled(); }
    static void HideSmallBanner() { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(platform::AdPosition position) { AdsManager::ShowSmallBanner(position); }
    static bool ShowInterstitial() { return AdsManager::ShowInterstitial(); }
    static void ShowFullscreenBanner() { AdsManager::ShowInterstitial(); }
    static bool ShowRewardedVideoAd() { return AdsManager::ShowRewardedVideoAd(); }
};
