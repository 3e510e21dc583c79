/*
 * Decides whether an interstitial goes between two scenes. Both offers show through
 * AdsManager::ShowInternal but use different managers, and read `ScenesList` in opposite senses:
 * one as exceptions, the other as the scenes allowed. CheckViewAd separately works out whether a
 * new player is still to be spared adverts.
 */
#include "services/ads/ad_offers.h"

#include "core/scenes/scene_loader_base.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "services/ads/ads_manager.h"
#include "services/attribution/tenjin_provider.h"
#include "services/remote/remote_config.h"

ENGINE_COMPONENT(CheckViewAd);

using platform::AdFormat;

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    // ShowInternal also answers true when another full-screen advert is up, so `OnShow` runs then
    // too.
    if (!AdsManager::ShowInternal(AdFormat::Interstitial, AdsManager::current)) return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene) &&
           AdsManager::IsInterstitialReady();
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    if (!AdsManager::promo || !CanBeShown(current_scene) ||
        !AdsManager::ShowInternal(AdFormat::Interstitial, AdsManager::promo)) {
        return OfferReply::Skipped;
    }
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoaderBase::zero_scene && !AdsInterop::AllowAdditionalAd() &&
           ScenesList().contains(current_scene);
}

// With `count` 0 the answer is true at 300 seconds and false from 900 on; the remote switch turns
// the rule off altogether.
bool CheckViewAd::IsCanNotViewAd() {
    constexpr float kQuietSeconds = 900.f;
    const bool isEarly = engine::Time::Now() < kQuietSeconds;
    const bool ruleApplies = count == 0 && isEarly;
    engine::Log::Info(
        fmt::format("IsCanNotViewAd:\n{}\n{}\n{}", ruleApplies ? "True" : "False", count, isEarly ? "True" : "False"));
    return ruleApplies && !FBRemoteConfig::IsOn(ConfigKey::AB_Disable_15);
}

void CheckViewAd::Awake() {
    // The flag is static, so a second instance leaves here without subscribing.
    if (std::exchange(isInited, true)) return;
    engine::SceneManager::DontDestroyOnLoad(Owner());
    AdsManager::onMediationManagerInitialized += {this, &CheckViewAd::OnInitialized};
}

void CheckViewAd::OnDestroy() {
    AdsManager::onMediationManagerInitialized -= {this, &CheckViewAd::OnInitialized};
}

void CheckViewAd::OnInitialized() {
    constexpr const char* kStartedKey = "CountStartApp";
    engine::Log::Info("CheckViewAd OnInitialized");
    // The stored 1 takes effect at the next start. In this run `count` stays 0 for an organic
    // player, and becomes 1 at once for the others.
    count = engine::Prefs::GetInt(kStartedKey);
    if (count != 0) return;
    engine::Prefs::SetInt(kStartedKey, 1);
    engine::Prefs::Save();
    if (!TenjinProvider::IsOrganicUser()) count = 1;
}
