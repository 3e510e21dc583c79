/*
 * Runs the remote configuration as a chain of callbacks: check the dependencies, fetch, activate,
 * apply, report, announce. Init sets it going, while Start only keeps the object alive between
 * scenes. The settings themselves live in FBRemoteConfig; the list kept here is what the analytics
 * events carry.
 */
#include "services/remote/fbr_controller.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "services/analytics/analytics_manager.h"

ENGINE_COMPONENT(FBRController);

using engine::Node;
using Game::Scripts::AppMetrica::AnalyticsManager;
using platform::RemoteValues;

void FBRController::Describe(engine::Fields& fields) {
    fields.Required("fBRemoteConfig", fBRemoteConfig);
}

void FBRController::Start() {
    engine::SceneManager::DontDestroyOnLoad(Owner());
}

void FBRController::Init() {
    // The defaults must be listed first: a refresh only updates entries already in the list, so
    // fetched values would otherwise match nothing.
    fBRemoteConfig->SetDefaultConfig();
    CheckDependencies();
}

void FBRController::CheckDependencies() {
    RemoteValues::CheckDependencies({this, &FBRController::OnDependenciesChecked});
}

void FBRController::OnDependenciesChecked(RemoteValues::Dependencies result) {
    constexpr float kSecondsBeforeRetry = 100.f;
    FBRLog::Log("<color=cyan> FBRemote: Initialization FBRemote</color>");
    if (result == RemoteValues::Dependencies::Available) {
        FBRLog::Log("<color=cyan>FBRemote: intitialized successfully!</color>");
        return FetchDataAsync();
    }
    if (result == RemoteValues::Dependencies::Unavailable)
        return engine::Log::Error("FBRemote: could not resolve all dependencies");

    // Reading the flag also clears it, so the first inconclusive check schedules one more, and a
    // second reports the state from stored or default values.
    if (std::exchange(_isFirstTry, false)) {
        CallAfter(kSecondsBeforeRetry, {this, &FBRController::CheckDependencies});
    } else {
        SentEventStateFBR(FBRemoteConfig::GetValue(ConfigKey::AppMetEnabled));
    }
    FBRemoteConfig::DebugLogShow();
    engine::Log::Error("FBRemote: the dependency check failed");
}

void FBRController::FetchDataAsync() {
    FBRLog::Log("FBRemote: IMMEDIATE REFRESH INTERVAL = 0.");
    RemoteValues::Fetch({this, &FBRController::FetchComplete});
}

void FBRController::FetchComplete(bool succeeded) {
    if (!succeeded)
        engine::Log::Error(
            fmt::format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", "Failure"));
    // A failed fetch is only logged; activation is requested either way.
    RemoteValues::Activate({this, &FBRController::ApplyActivated});
}

void FBRController::ApplyActivated() {
    _remoteConfigValue = RemoteValues::All();
    for (const auto& [key, value] : _remoteConfigValue) FBRLog::Log(key + " " + value);
    // The refresh comes before the event so that AppMetEnabled is read with its new value, and
    // listeners are told last.
    FBRemoteConfig::RefreshRemoteConfig(_remoteConfigValue);
    SentEventStateFBR(FBRemoteConfig::GetValue(ConfigKey::AppMetEnabled));
    FBRemoteConfig::DebugLogShow();
    OnRemoteLoadingDone();
}

void FBRController::SentEventStateFBR(int value) const {
    // 0, 1 and 2 become Default, Disable and Enable; anything else, such as kAbsent (-1), becomes
    // Wrong.
    const StateFBR state = value >= 0 && value <= FBRemoteConfig::kOn ? static_cast<StateFBR>(value) : StateFBR::Wrong;
    const std::string name = engine::EnumName(
        AnalyticsManager::SessionCount == 1 ? FBRType::Received_remote_first_launch : FBRType::Received_remote);
    // These two states send one event holding all the values; the others send one event per value,
    // with the state's name nested under the key.
    if (state == StateFBR::Disable || state == StateFBR::Enable) {
        Node values = Node::Map();
        for (const auto& [key, text] : _remoteConfigValue) values.Set(key, Node::Text(text));
        return AnalyticsManager::ReportEvent(name, values);
    }
    for (const auto& [key, text] : _remoteConfigValue) {
        AnalyticsManager::ReportEvent(name, AnalyticsManager::Nested({key, engine::EnumName(state)}, text));
    }
}
