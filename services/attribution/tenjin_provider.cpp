/*
 * Connects the attribution package once the mediation has reported, and again whenever the app
 * comes back from a pause. Connect sets the store type and consent before it opens the connection,
 * then runs the waiting OnInitialized handlers and, if the settings ask for it, requests the
 * attribution info. The answer decides the stored organic flag and is logged as analytics events.
 * Settings and the callback object are created on first use and shared from then on.
 */
#include "services/attribution/tenjin_provider.h"

#include "core/analytics/analytics_front.h"
#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "platform/device.h"
#include "platform/local_services.h"
#include "services/ads/ads_manager.h"

ENGINE_DATA(TenjinSettings);
ENGINE_ON_LOAD(AfterFirstScene, TenjinProvider::Init);

using engine::Log;
using engine::Prefs;

namespace {

constexpr const char* kFirstOpenKey = "TenjinFirstOpenComplete";
constexpr const char* kNetworkField = "ad_network";

}  // namespace

void TenjinSettings::Describe(engine::Fields& fields) {
    fields.Optional("limitUserTracking", limitUserTracking);
    fields.Optional("isIrldEnabled", isIrldEnabled);
    fields.Optional("isSkadEnabled", isSkadEnabled);
    fields.Optional("sendAttributionInfo", sendAttributionInfo);
    fields.Optional("appStoreType", appStoreType);
}

void TenjinCallbackObject::OnApplicationPause(bool paused) {
    // Repeating Connect is expected: it empties OnInitialized as it runs it, and a stored key
    // stops the info request after the first answer.
    if (!paused) TenjinProvider::Connect();
}

void TenjinProvider::Init() {
    AdsManager::onMediationManagerInitialized += &OnMediationInitialized;
}

bool TenjinProvider::IsOrganicUser() {
    // Until an answer is stored, a user counts as organic.
    return Prefs::GetInt(OrganicKey, 1) == 1;
}

void TenjinProvider::SetOrganicUser(bool isOrganic) {
    Prefs::SetInt(OrganicKey, isOrganic ? 1 : 0);
}

void TenjinProvider::SendEvent(const std::string& name) {
    if (!Settings().limitUserTracking) Package().SendEvent(name);
}

void TenjinProvider::SendEvent(const std::string& name, int value) {
    if (!Settings().limitUserTracking) Package().SendEvent(name, std::to_string(value));
}

engine::RoutineHandle TenjinProvider::StartCoroutine(engine::Routine routine) {
    return Behaviour()->StartRoutine(std::move(routine));
}

const TenjinSettings& TenjinProvider::Settings() {
    if (!_settings) {
        _settings = engine::Resources::Load<TenjinSettings>("TenjinSettings");
        if (!_settings)
            throw std::logic_error("the resource TenjinSettings is missing: add one with `class: TenjinSettings`");
        // The key from the services file replaces what the resource holds, in both fields, which
        // is why Package can pass androidKey without looking at the platform.
        _settings->androidKey = _settings->iOSKey = platform::LocalServices::Get().attributionKey;
    }
    return *_settings;
}

platform::Attribution& TenjinProvider::Package() {
    return platform::Attribution::Instance(Settings().androidKey);
}

engine::Ref<TenjinCallbackObject> TenjinProvider::Behaviour() {
    if (!_behaviour) {
        _behaviour = engine::SceneObject::Create("TenjinCallbackObject")->AddComponent<TenjinCallbackObject>();
        // Has to outlive scene changes, or the resume calls and the routines started on it would
        // end with the scene.
        engine::SceneManager::DontDestroyOnLoad(_behaviour->Owner());
    }
    return _behaviour;
}

void TenjinProvider::OnMediationInitialized(const std::optional<std::string>& error) {
    // Stays subscribed after an error, so that a later successful start is heard too. The
    // connection is made in either case.
    if (!error) AdsManager::onMediationManagerInitialized -= &OnMediationInitialized;
    // Must be added before Connect, which runs the handlers.
    if (Settings().isIrldEnabled) OnInitialized += &EnableImpressionRevenue;
    Connect();
}

void TenjinProvider::EnableImpressionRevenue() {
    if (!AdsManager::current) return Log::Error("[Tenjin] :: IRLD internal error.");
    AdsManager::current->GetAdView(AdsManager::GetAdSize());
    Log::Info("[Tenjin] :: IRLD enabled.");
}

void TenjinProvider::Connect() {
    // Called for its effect: the object has to exist for OnApplicationPause to arrive.
    Behaviour();
    platform::Attribution& package = Package();
    package.SetStoreType(engine::EnumName(Settings().appStoreType));
    if (Settings().IsConsentRequired()) {
        Log::Info(fmt::format("[Tenjin] :: Consent status {0}.", package.OptInOutUsingConsent() ? "True" : "False"));
    } else {
        package.OptIn();
    }
    package.Connect();
    Log::Info("[Tenjin] :: Initialized.");
    // Takes the handlers out before calling them, so a later Connect doesn't run them again.
    std::exchange(OnInitialized, {})();
    if (Settings().sendAttributionInfo) SendAttributionInfo();
}

void TenjinProvider::SendAttributionInfo() {
    // The key is written when an answer arrives, not when one is asked for, so an unanswered
    // request is repeated at the next Connect.
    if (Prefs::HasKey(kFirstOpenKey)) return;
    CatchedException::Guard("[Tenjin] :: Problem with connection!", [] { Package().RequestInfo(&OnAttributionInfo); });
}

void TenjinProvider::OnAttributionInfo(const platform::Attribution::Info& info) {
    const auto network = info.find(kNetworkField);
    const bool isOrganic = network != info.end() && network->second == "organic";
    // Without a network in the answer the stored flag keeps its value, and neither OrganicUser nor
    // NotOrganicUser is logged below.
    if (network != info.end()) SetOrganicUser(isOrganic);

    WEQ::AnalyticsManager::FieldMap fields;
    for (const auto& [name, value] : info) {
        // The device's advertising identifier is kept out of the logged event.
        if (name != "advertising_id") fields.emplace_back(name, value);
    }
    WEQ::AnalyticsManager::Log("TenjinAttributionInfo", fields);
    if (network != info.end())
        WEQ::AnalyticsManager::Log(isOrganic ? "OrganicUser" : "NotOrganicUser", kNetworkField, network->second);
    Prefs::SetInt(kFirstOpenKey, 1);
}
