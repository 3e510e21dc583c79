/*
 * Builds the mediation managers a few seconds after startup and sends requests for full-screen
 * adverts through ShowInternal. A visible flag kept in AdsInterop admits one such advert at a
 * time: it is raised before showing and lowered by the closed and failed callbacks. Callers
 * waiting for a reward sit in two one-shot events, which the end of the advert settles and
 * empties. Banner calls go to a replaceable lifecycle object instead, and work before any manager
 * exists.
 */
#include "services/ads/ads_manager.h"

#include "core/runtime/coroutine_handler.h"
#include "core/runtime/next_frame_call.h"
#include "core/startup/awake_static.h"
#include "core/startup/settings.h"
#include "engine/storage/prefs.h"
#include "services/ads/banner_lifecycle.h"

CORE_STARTUP(AdsManager::AwakeManager);

using engine::EnumName;
using namespace platform;

namespace {

constexpr float kSecondsBeforeCreation = 5.f;

void Log(const std::string& message) {
    WEQDebugExtensions::Log(WEQDebug::ADS, message);
}

void Warn(const std::string& message) {
    WEQDebugExtensions::Warning(WEQDebug::ADS, message);
}

std::string LastNetworkKey(AdFormat format) {
    return "LastActiveNetwork" + EnumName(format);
}

}  // namespace

// Before `current` exists the listener waits in the event that BuildMainManager hands over;
// afterwards Mediation is asked to tell it directly.
void AdsManager::InitializationListeners::operator+=(Mediation::InitListener listener) const {
    current ? Mediation::TellOfInitialization(std::move(listener))
            : mediationInitializationEvent.Add(std::move(listener));
}

void AdsManager::AwakeManager() {
    AwakeStatic::Done(typeid(AdsManager));
    WEQDebugExtensions::SetEnabled(WEQDebug::ADS, Mediation::settings.debugMode);
    // Until this fires `current` is null, so ShowInternal refuses requests and initialization
    // listeners wait.
    DelayedCallHandler::DelayedCallScaled(&CreateManager, kSecondsBeforeCreation);
}

void AdsManager::CreateManager() {
    // A second run would replace the manager and subscribe the handlers twice.
    if (current) return;
    if (WEQSettings::settings().interstitial_ad_startup_delay) Mediation::RestartInterstitialInterval();
    Mediation::settings.allowInterstitialWhenVideoCostsLess = true;

    const Mediation::Configuration configuration = Mediation::ReadConfiguration();
    // A size already set wins, then the configured one, then the plain banner.
    if (bannerSize == AdSize::Unset) bannerSize = configuration.bannerSize;
    if (bannerSize == AdSize::Unset) bannerSize = AdSize::Banner;
    const std::string prefix = WEQDebugExtensions::GetTag(WEQDebug::ADS) + "Initialization";
    // Everything below dereferences `current`, so a failed build has to end here.
    if (!CatchedException::Guard(prefix, [&] { BuildMainManager(configuration); })) return;

    // Subscribed only now because CallEnabledAdsChanged uses `current` without a null check.
    AdsInterop::OnEnabledAdsChanged += &CallEnabledAdsChanged;
    AdsInterop::OnMuteSoundsChanged += &CallMuteSoundsChanged;
    // The game may have been muted before there was anyone to hear of it.
    CallMuteSoundsChanged(AdsInterop::muteSounds());

    bannerView = current->GetAdView(bannerSize);
    bannerView->events.impression += &CallbackBannerImpression;
    bannerView->events.loadFailed += &CallbackBannerFail;

    FollowInterstitials(*current);
    current->Events(AdFormat::Interstitial).impression += &CallbackSaveImpression;
    AdEvents& rewarded = current->Events(AdFormat::Rewarded);
    rewarded.impression += &CallbackSaveImpression;
    rewarded.showFailed += &CallbackRewardFail;
    rewarded.completed += &CallbackRewardCompleted;
    rewarded.closed += &CallbackRewardClosed;

    if (configuration.audience == Audience::Children) {
        AdsInterop::isChildrenAudience = true;
    } else {
        current->returnToAppAds = true;
    }
    smallBannerLifecycle().RestoreImpression();

    // The second id alone is not enough: interstitials must be among the configured formats too.
    // No listener is passed, since the waiting ones went to the main manager.
    if ((configuration.formats & BitOf(AdFormat::Interstitial)) != 0 && configuration.managerIds.size() >= 2) {
        promo = Mediation::Build(configuration.managerIds[1], BitOf(AdFormat::Interstitial), nullptr);
        FollowInterstitials(*promo);
    }
}

void AdsManager::BuildMainManager(const Mediation::Configuration& configuration) {
    const auto offered = static_cast<AdTypeFlags>(configuration.formats);
    // The mask keeps formats outside the configuration switched off: offered bits 011 and an
    // answer of 110 leave 010.
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(offered) & offered;
    // `at` throws when there are no manager ids, leaving `current` null. The exchange empties the
    // waiting list as it moves into the callback, so the listeners have one owner.
    current = Mediation::Build(configuration.managerIds.at(0), static_cast<int>(enabled),
                               [listeners = std::exchange(mediationInitializationEvent, {})](
                                   const std::optional<std::string>& error) { listeners(error); });
    current->extras["data_processing_options"] = "LDU";
    current->extras["advertiser_tracking"] = Mediation::settings.consent == ConsentStatus::Denied ? "0" : "1";
}

// Both managers share these handlers, so an interstitial from either one lowers the visible flag
// and ends pending reward requests.
void AdsManager::FollowInterstitials(MediationManager& manager) {
    manager.Events(AdFormat::Interstitial).showFailed += &CallbackInterstitialFail;
    manager.Events(AdFormat::Interstitial).closed += &CallbackInterstitialClosed;
}

// A refusal is reported a frame later, so the caller has its `false` before OnInterstitialClosed
// is raised. If an advert is up by then, only the event is raised, because the full callback would
// also lower that advert's visible flag.
bool AdsManager::ShowInterstitial() {
    const bool isShown = ShowInternal(AdFormat::Interstitial, current);
    if (!isShown) {
        // An advert that has come up meanwhile keeps the screen, and its reward.
        NextFrameCall::Add(
            [] { IsDisplayedInterstitial() ? OnInterstitialClosed.Invoke() : CallbackInterstitialClosed(); });
    }
    return isShown;
}

bool AdsManager::ShowRewardedVideoAd() {
    const bool isShown = ShowInternal(AdFormat::Rewarded, current);
    if (!isShown) {
        // An interstitial that has come up meanwhile keeps the screen.
        NextFrameCall::Add([] {
            if (!IsDisplayedInterstitial()) return CallbackRewardClosed();
            EndRewardedRequests();
            OnRewardedClosed.Invoke();
        });
    }
    return isShown;
}

// The fail callback is stored even after a refusal, and it is not too late: ShowRewardedVideoAd
// puts off the closing to the next frame, where EndRewardedRequests calls it. The success callback
// is stored only when an advert is up to earn it.
bool AdsManager::TryShowRewardedVideoAd(engine::Callback successful, engine::Callback fail) {
    const bool isUpAlready = IsDisplayedRewardedVideo();
    if (isUpAlready) Warn("Rewarded video ad already displayed, subscribed to current shown.");
    const bool isShown = isUpAlready || ShowRewardedVideoAd();
    if (isShown) rewardedSuccessfulOnceEvent += std::move(successful);
    rewardedFailOnceEvent += std::move(fail);
    return isShown;
}

bool AdsManager::Show(AdFormat format) {
    if (format != AdFormat::Banner) return ShowInternal(format, current);
    ShowSmallBanner();
    return true;
}

bool AdsManager::ShowInternal(AdFormat format, engine::Ref<MediationManager> manager) {
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded) return false;
    const std::string show = "Show " + EnumName(format);
    if (AdsInterop::isFullscreenAdVisible()) {
        WEQDebugExtensions::Error(WEQDebug::ADS, show + " failed: Fullscreen Ad already visible");
        return true;
    }
    if (!manager) {
        WEQDebugExtensions::Error(WEQDebug::ADS, show + " failed: Ads Manager bridge not created");
        return false;
    }
    if (!manager->IsReady(format)) {
        Log(show + " failed. Ad not ready.");
        return false;
    }
    // Raised before the event and the call to Show. A listener that asks for another advert is
    // then told one is up, and a failure reported from within Show is not overwritten by a late
    // `true`.
    AdsInterop::SetFullscreenAdVisible(true);
    (format == AdFormat::Interstitial ? OnInterstitialShown : OnRewardedShown).Invoke();
    Log("Call " + show);
    manager->Show(format);
    return true;
}

bool AdsManager::IsAdReady(AdFormat format) {
    return format == AdFormat::Banner ? bannerView && bannerView->IsReady() : current && current->IsReady(format);
}

std::string AdsManager::GetInfoLastActiveAd(AdFormat format) {
    return engine::Prefs::GetString(LastNetworkKey(format));
}

// Network "Net" with creative "42" gives "Net(42)"; without a creative it is just "Net".
std::string AdsManager::DescribeImpression(const AdImpression& impression) {
    return impression.network + (impression.creativeId.empty() ? "" : "(" + impression.creativeId + ")");
}

BaseBannerLifecycle& AdsManager::smallBannerLifecycle() {
    if (!bannerLifecycle) SetBannerLifecycle(std::make_shared<SmallBannerAdLifecycle>());
    return *bannerLifecycle;
}

void AdsManager::SetBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> successor) {
    // The old lifecycle must still be alive here, so the assignment comes second. The pointer
    // passed is null when there was none.
    successor->TakeOverFrom(bannerLifecycle.get());
    bannerLifecycle = std::move(successor);
}

bool AdsManager::GetBannerVisible() {
    return smallBannerLifecycle().IsVisible();
}

void AdsManager::ShowSmallBanner() {
    smallBannerLifecycle().Show();
}

void AdsManager::ShowSmallBanner(AdPosition position) {
    SetBannerPosition(position);
    ShowSmallBanner();
}

void AdsManager::HideSmallBanner() {
    smallBannerLifecycle().Hide();
}

void AdsManager::SetBannerPosition(AdPosition position) {
    smallBannerLifecycle().SetPositionInternal(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    smallBannerLifecycle().RefreshForCurrentScene();
}

// The view changes first, so that listeners can measure it.
void AdsManager::SetBannerActiveInternal(bool active) {
    // Without a view, even `active` true raises OnBannerHidden, so listeners are not told of a
    // banner that is not there.
    if (bannerView) bannerView->SetActive(active);
    (active && bannerView ? OnBannerShown : OnBannerHidden).Invoke();
}

// After a completed advert the fail event is already empty and this calls nobody; after one broken
// off, it tells those waiting that they failed.
void AdsManager::EndRewardedRequests() {
    rewardedFailOnceEvent.InvokeAndClear();
    rewardedSuccessfulOnceEvent.Clear();
}

void AdsManager::CallbackRewardCompleted() {
    Log("Callback Rewarded Ad Completed");
    // Dropping the fail callbacks here is what keeps the closing that follows from calling them as
    // well.
    rewardedSuccessfulOnceEvent.InvokeAndClear();
    rewardedFailOnceEvent.Clear();
    OnRewardedComplete.Invoke();
}

void AdsManager::CallbackRewardClosed() {
    Log("Callback Rewarded Ad Closed");
    Mediation::RestartInterstitialInterval();
    EndRewardedRequests();
    OnRewardedClosed.Invoke();
    // Lowered last, so listeners to the closing still find IsDisplayedRewardedVideo true.
    AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallbackRewardFail(const std::string& error) {
    Warn("Rewarded Ad Failed to Show: " + error);
    // Lowered before the listeners run, unlike after a normal closing, so they find the screen
    // free.
    AdsInterop::SetFullscreenAdVisible(false);
    EndRewardedRequests();
    OnRewardedClosed.Invoke();
}

// A reward asked for during an interstitial has not been earned, and must not ride on a later advert.
void AdsManager::CallbackInterstitialClosed() {
    Log("Callback Interstitial Ad Closed");
    EndRewardedRequests();
    OnInterstitialClosed.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallbackInterstitialFail(const std::string& error) {
    Warn("Interstitial Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    EndRewardedRequests();
    OnInterstitialClosed.Invoke();
}

void AdsManager::CallbackSaveImpression(const AdImpression& impression) {
    // One entry per format, overwritten by each new impression and read back by
    // GetInfoLastActiveAd.
    engine::Prefs::SetString(LastNetworkKey(impression.format), DescribeImpression(impression));
}

void AdsManager::CallbackBannerImpression(const AdImpression& impression) {
    Log("Callback Banner Ad Shown");
    CallbackSaveImpression(impression);
}

void AdsManager::CallbackBannerFail(const AdError& error) {
    Log("Callback Banner Ad Failed to Show with error: " + error.message);
}

void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
    Log("Call Enabled Ads Changed to " + EnumName(flags));
    // Goes through the formats one by one, so those whose bit is missing are switched off, not
    // left as they were.
    for (const AdFormat format : engine::EnumValues<AdFormat>())
        current->SetEnabled(format, (static_cast<int>(flags) & BitOf(format)) != 0);
    OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
    Log(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
    // Goes into the shared settings, not to a manager, and so needs no `current`.
    Mediation::settings.muteSounds = mute;
}
