/*
 * Reports sessions, scene changes, time spent, tutorial steps and the install's origin as nested
 * events. Awake restores the stored progress, Init runs once the remote values have loaded, and
 * SaveData writes the progress back on pause and quit. Scene loads drive most of the state: they
 * close the account of the scene being left, then start that of the new one. Events pass through
 * ReportEvent, which drops what the remote values don't allow.
 */
#include "services/analytics/analytics_manager.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/registration.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "platform/analytics.h"
#include "platform/mediation.h"
#include "platform/store.h"
#include "services/remote/fbr_controller.h"

ENGINE_COMPONENT(Game::Scripts::AppMetrica::AnalyticsManager);

using namespace engine;

ENGINE_REGISTER(Prefs::DeclareCount(Game::Scripts::AppMetrica::AnalyticsManager::SessionCountKey),
                Prefs::DeclareCount(Game::Scripts::AppMetrica::AnalyticsManager::LifeTimeKey));

namespace {

constexpr float kCounterSeconds = 10.f;

// Wraps a list in an object, so that it is stored as {"list": ["Map"]}.
template <class T>
struct JsonListWrapper {
    void Describe(Fields& fields) { fields.Optional("list", list); }
    std::vector<T> list;
};

std::string ListToJson(const std::vector<std::string>& list) {
    return ToJson(JsonListWrapper<std::string>{list});
}

// A missing key or unreadable content gives an empty list, so a damaged value costs the history
// but doesn't stop Awake.
std::vector<std::string> StoredList(const char* key) {
    try {
        if (Prefs::HasKey(key)) return FromJson<JsonListWrapper<std::string>>(Prefs::GetString(key)).list;
    } catch (const ContentError& error) {
        Log::Warning(fmt::format("The stored {} is not a list: {}", key, error.what()));
    }
    return {};
}

std::string TensOfSeconds(float seconds) {
    // Rounds up to started steps of ten seconds: 27 seconds is 2.7 steps and gives "3", while 0
    // gives "0".
    return fmt::format("{:.0f}", std::ceil(seconds / kCounterSeconds));
}

}  // namespace

void SceneGroup::Describe(Fields& fields) {
    fields.Required("GroupName", GroupName);
    fields.Required("Scenes", Scenes);
}

namespace Game::Scripts::AppMetrica {

Node AnalyticsManager::Nested(std::initializer_list<std::string> keys, const std::string& value) {
    Node root;
    Node* innermost = &root;
    // Set returns the child it has just stored, so each key lands inside the one before. Without
    // keys the value itself becomes the root.
    for (const std::string& key : keys) innermost = &innermost->Set(key, {});
    *innermost = Node::Text(value);
    return root;
}

void AnalyticsManager::ReportEvent(const std::string& name, const Node& parameters) {
    if (!FBRemoteConfig::IsOn(ConfigKey::AppMetEnabled) || !FBRemoteConfig::HasEvent(name)) return;
    platform::Analytics::Report(name, parameters);
    Log::Info(fmt::format("Analytics event sent: {} {}", name, parameters.IsNull() ? "" : parameters.ToJson()));
}

void AnalyticsManager::ReportAdRevenue(const platform::AdImpression& meta, platform::AdFormat adType,
                                       bool ignoreConfig) {
    if (!ignoreConfig && !FBRemoteConfig::IsOn(ConfigKey::AppMetEnabled)) return;
    // The price is for a thousand impressions, so a cpm of 2.5 reports 0.0025 for this one.
    platform::Analytics::ReportRevenue({meta.cpm / 1000.0, "USD", meta.network, meta.identifier, meta.identifier,
                                        EnumName(adType), "publisher_defined"});
    Log::Info("Advert revenue sent: " + EnumName(adType));
}

void AnalyticsManager::SendTutorialEvent(const std::string& name) {
    if (std::ranges::count(_tutorEventsList, name) > 0) return;
    // Remembered whether or not the remote values let the report through. The list reaches storage
    // in SaveData, not here.
    _tutorEventsList.push_back(name);
    ReportEvent("tutorial", Nested({name}));
}

void AnalyticsManager::Describe(Fields& fields) {
    fields.Optional("_sceneGroups", _sceneGroups);
}

void AnalyticsManager::Awake() {
    SceneManager::DontDestroyOnLoad(Owner());
    // The clamp keeps the addition in range: a stored -5 becomes 0 and then 1, and the largest int
    // is lowered by one first, so it stays the largest.
    SessionCount = std::clamp(Prefs::GetInt(SessionCountKey), 0, std::numeric_limits<int>::max() - 1) + 1;
    _lifeTime = Prefs::GetInt(LifeTimeKey);
    _sceneList = StoredList(SceneListKey);
    _tutorEventsList = StoredList(TutorEventsListKey);
    IsFirstInit = SessionCount == 1;
    // Written at once, unlike the lists, so a run that ends without a pause or quit is still
    // counted.
    Prefs::SetInt(SessionCountKey, SessionCount);
}

void AnalyticsManager::OnEnable() {
    SceneManager::sceneLoaded += {this, &AnalyticsManager::OnSceneLoaded};
    SceneManager::sceneUnloaded += {this, &AnalyticsManager::OnSceneUnloaded};
    FBRController::OnRemoteLoadingDone += {this, &AnalyticsManager::FBRemote_Inited};
}

void AnalyticsManager::OnDisable() {
    SceneManager::sceneLoaded -= {this, &AnalyticsManager::OnSceneLoaded};
    SceneManager::sceneUnloaded -= {this, &AnalyticsManager::OnSceneUnloaded};
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    // Mobile systems may end a paused app without a quit call, so this can be the last chance to
    // save.
    if (paused) SaveData();
}

void AnalyticsManager::FBRemote_Inited() {
    Init();
    // Keeps a later loading of the remote values from sending the session number again.
    FBRController::OnRemoteLoadingDone.RemoveAllOf(this);
}

void AnalyticsManager::Init() {
    ReportEvent("session_numb", Nested({std::to_string(SessionCount)}));
    RestartCounter();
    // The key means that the referrer was already asked for in an earlier run; the request is made
    // once per installation.
    if (Prefs::HasKey(InstallReferrerKey)) return FBRemoteConfig::SendUserProperty();
    platform::InstallReferrer::Request(&OnReferrerAnswered);
}

void AnalyticsManager::OnReferrerAnswered(std::optional<std::string> referrer) {
    // Set before the answer is looked at, so an error counts as answered too and isn't asked about
    // again.
    Prefs::SetInt(InstallReferrerKey, 1);
    if (!referrer) {
        Log::Error("Error occurred!");
        return ReportEvent("Partner", Nested({"Error"}));
    }
    const bool isOrganic = referrer->find("organic") != std::string::npos;
    ReportEvent("Partner", Nested({isOrganic ? "Organic" : "Aquired"}));
    FBRemoteConfig::RefreshOrganicConfig(isOrganic);
}

void AnalyticsManager::OnSceneLoaded(Scene& scene, LoadSceneMode) {
    SendLoadAnalytics(scene.Name());
}

void AnalyticsManager::OnSceneUnloaded(const std::string& name) {
    ChangeSceneEvent(name, false);
}

void AnalyticsManager::SendLoadAnalytics(const std::string& name) {
    // Starts the ten seconds afresh, so that a tick isn't made up of time in two scenes.
    RestartCounter();
    ChangeSceneEvent(name, true);
    // Reports the scene being left, so it must run before the fields below are overwritten. The
    // first load has none to report. A scene entered at 20 seconds and left at 47 gives 27
    // seconds, or "3".
    if (!_currentScene.empty()) {
        ReportEvent("user_flow", Nested({std::to_string(SessionCount), std::to_string(_sceneNumber), _currentScene},
                                        TensOfSeconds(Time::Now() - _roomEnterTime)));
    }
    if (std::ranges::count(_sceneList, name) == 0) {
        Log::Info(ListToJson(_sceneList));
        _sceneList.push_back(name);
        // Time since installation, not just this run: 35 seconds now and 600 from earlier runs
        // make 635, or "64".
        ReportEvent("Discovered", Nested({name}, TensOfSeconds(Time::Now() + static_cast<float>(_lifeTime))));
    }
    _currentScene = name;
    ++_sceneNumber;
    _roomEnterTime = Time::Now();
}

void AnalyticsManager::ChangeSceneEvent(const std::string& name, bool isEnter) {
    // Rounded up before it is split, so seconds never show as 60: 125.2 becomes 126 and prints as
    // "2:06".
    const int seconds = static_cast<int>(std::ceil(Time::Now()));
    ReportEvent("funnel",
                Nested({name, isEnter ? "Enter" : "Exit"}, fmt::format("{}:{:02}", seconds / 60, seconds % 60)));
}

void AnalyticsManager::RestartCounter() {
    // Without this the old loop would go on beside the new one and ticks would be reported twice.
    _counter.Stop();
    _counter = StartRoutine(SendCounterAnalytics());
}

Routine AnalyticsManager::SendCounterAnalytics() {
    while (true) {
        co_await Seconds(kCounterSeconds);
        ReportEvent("10_counter", Nested({_currentScene}));
        // A scene listed in several groups is reported for each of them.
        for (const SceneGroup& group : _sceneGroups) {
            if (std::ranges::count(group.Scenes, _currentScene) > 0)
                ReportEvent("house_10_counter", Nested({group.GroupName}));
        }
    }
}

void AnalyticsManager::SaveData() const {
    const int played = static_cast<int>(Time::Now());
    Log::Info(fmt::format("Try save: {} {} {}", ListToJson(_sceneList), _lifeTime, played));
    if (_sceneList.empty()) return;
    // _lifeTime itself stays as loaded, so saving several times in a run doesn't add the same time
    // twice: with 600 loaded, saves at 100 and 150 seconds store 700 and 750. The min keeps the
    // sum from overflowing.
    Prefs::SetInt(LifeTimeKey, std::min(_lifeTime, std::numeric_limits<int>::max() - played) + played);
    Prefs::SetString(SceneListKey, ListToJson(_sceneList));
    if (!_tutorEventsList.empty()) Prefs::SetString(TutorEventsListKey, ListToJson(_tutorEventsList));
}

}  // namespace Game::Scripts::AppMetrica
