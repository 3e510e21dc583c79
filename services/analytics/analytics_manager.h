#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/node.h"
#include "engine/scene/scene.h"

namespace platform {
struct AdImpression;
enum class AdFormat;
}  // namespace platform

/// Scenes that count as one place, by name.
struct SceneGroup {
    void Describe(engine::Fields& fields);

    std::string GroupName;
    std::vector<std::string> Scenes;
};

namespace Game::Scripts::AppMetrica {

/// The game's own statistics: sessions, scenes, time spent and tutorial steps. An event is only reported while the
/// remote values switch analytics on and list its name.
class AnalyticsManager : public engine::Component {
public:
    static constexpr const char* SessionCountKey = "session_count";
    static constexpr const char* SceneListKey = "scene_list";
    static constexpr const char* TutorEventsListKey = "tutor_events";
    static constexpr const char* LifeTimeKey = "lifetime";
    static constexpr const char* InstallReferrerKey = "InstallReferrerInited";

    /// 1 in the installation's first run.
    static inline int SessionCount = 0;
    static inline bool IsFirstInit = false;

    static void ReportEvent(const std::string& name, const engine::Node& parameters = {});
    static void ReportAdRevenue(const platform::AdImpression& meta, platform::AdFormat adType,
                                bool ignoreConfig = false);
    /// Once for each step in the installation's life.
    static void SendTutorialEvent(const std::string& name);
    /// {"a": {"b": value}} for the keys a and b.
    static engine::Node Nested(std::initializer_list<std::string> keys, const std::string& value = "");

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveData(); }

private:
    void FBRemote_Inited();
    void Init();
    static void OnReferrerAnswered(std::optional<std::string> referrer);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(const std::string& name);
    void SendLoadAnalytics(const std::string& name);
    static void ChangeSceneEvent(const std::string& name, bool isEnter);
    void RestartCounter();
    engine::Routine SendCounterAnalytics();
    void SaveData() const;

    static inline std::vector<std::string> _tutorEventsList;
    std::vector<SceneGroup> _sceneGroups;
    std::vector<std::string> _sceneList;
    std::string _currentScene;
    float _roomEnterTime = 0.f;
    engine::RoutineHandle _counter;
    int _sceneNumber = 0;
    /// Seconds played in earlier runs.
    int _lifeTime = 0;
};

}  // namespace Game::Scripts::AppMetrica
