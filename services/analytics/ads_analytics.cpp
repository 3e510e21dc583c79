/*
 * Turns advert events into "ads_counter" statistics and revenue reports. It waits for the
 * mediation to start, then subscribes to the banner, interstitial and rewarded events. The
 * handlers for a format share a load number and a loaded flag, from which the names and values of
 * the counts are made. OnDisable undoes the subscriptions.
 */
#include "services/analytics/ads_analytics.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

ENGINE_COMPONENT(AdsAnalytics);

using Game::Scripts::AppMetrica::AnalyticsManager;
using namespace platform;

namespace {

// Count("show_banner", "3") reports ads_counter with {"show_banner": "3"}.
void Count(const std::string& what, const std::string& value) {
    AnalyticsManager::ReportEvent("ads_counter", AnalyticsManager::Nested({what}, value));
}

void ReportRevenue(const AdImpression& impression) {
    AnalyticsManager::ReportAdRevenue(impression, impression.format);
}

}  // namespace

void AdsAnalytics::OnEnable() {
    AdsManager::onMediationManagerInitialized += {this, &AdsAnalytics::OnMediationInitialized};
}

void AdsAnalytics::OnDisable() {
    AdsManager::onMediationManagerInitialized -= {this, &AdsAnalytics::OnMediationInitialized};
    // _manager is set where the advert events are subscribed to, so without it there is nothing
    // more to undo.
    if (!_manager) return;
    AdsManager::OnBannerShown -= {this, &AdsAnalytics::OnBannerShown};
    _adView->events.RemoveAllOf(this);
    _manager->Events(AdFormat::Interstitial).RemoveAllOf(this);
    _manager->Events(AdFormat::Rewarded).RemoveAllOf(this);
}

void AdsAnalytics::OnMediationInitialized() {
    // Unsubscribes before anything else, because a second pass would attach the handlers twice and
    // double the counts.
    AdsManager::onMediationManagerInitialized -= {this, &AdsAnalytics::OnMediationInitialized};
    _manager = AdsManager::current;
    _adView = _manager->GetAdView(AdSize::Banner);
    FollowBanner();
    FollowFullScreen(AdFormat::Interstitial, "inter", _interNumber, _isLoadedInter);
    FollowFullScreen(AdFormat::Rewarded, "reward", _rewardNumber, _isLoadedReward);
}

void AdsAnalytics::FollowBanner() {
    AdEvents& events = _adView->events;
    events.loaded += {this, [this] {
                          // A new load may be counted as shown once more. If the banner is already
                          // on screen, the new advert replaces the old one in place, so it is
                          // counted here: the second load reports show_banner with "2".
                          _isShowBanner = false;
                          _isLoadedBanner = true;
                          ++_bannerNumber;
                          if (AdsManager::GetBannerVisible()) OnBannerShown();
                      }};
    events.loadFailed += {this, [this](const AdError& error) {
                              _isLoadedBanner = false;
                              if (error.code == AdError::kNoFill) Count("no_fill", engine::EnumName(AdFormat::Banner));
                          }};
    events.impression += {this, ReportRevenue};
    AdsManager::OnBannerShown += {this, &AdsAnalytics::OnBannerShown};
}

// `number` and `isLoaded` are this component's own, and the handlers end with it.
void AdsAnalytics::FollowFullScreen(AdFormat format, const std::string& word, int& number, bool& isLoaded) {
    AdEvents& events = _manager->Events(format);
    events.loaded += {this, [&number, &isLoaded] {
                          isLoaded = true;
                          ++number;
                      }};
    events.loadFailed += {this, [format, &isLoaded](const AdError& error) {
                              // Other errors leave the flag as it was, unlike the banner's
                              // handler, which clears it on any failure.
                              if (error.code != AdError::kNoFill) return;
                              isLoaded = false;
                              Count("no_fill", engine::EnumName(format));
                          }};
    events.shown +=
        {this, [word, &number, &isLoaded] { Count((isLoaded ? "before_" : "no_") + word, std::to_string(number)); }};
    // `word` is copied, but `number` is a reference, so the value is read when the event comes. If
    // the second interstitial loads, is shown and closes, the counts are before_inter "2" and
    // after_inter "2".
    events.closed += {this, [word, &number] { Count("after_" + word, std::to_string(number)); }};
    events.impression += {this, ReportRevenue};
}

void AdsAnalytics::OnBannerShown() {
    // The exchange sets the flag and returns its old value, so repeated showings of one load count
    // once. Without a loaded banner the flag isn't touched.
    if (_isLoadedBanner && !std::exchange(_isShowBanner, true)) Count("show_banner", std::to_string(_bannerNumber));
}
