#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/runtime/safe_event.h"
#include "engine/scene/scene.h"

ENGINE_ENUM(AnalyticsEvents, StartApplication, CloseApplication, LogScreen, Promo, VersionApplication, Custom = 7,
            LevelComplete = 10, DownloadFromServer, Notification);

namespace WEQ {

/// Where code anywhere logs named events. It checks the names and hands the events to whoever has subscribed, and logs
/// a screen event of its own whenever the active scene changes.
class AnalyticsManager {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using FieldMap = std::vector<std::pair<std::string, Value>>;

    /// An event's name, given as text or as an enumeration value.
    struct EventName : std::string {
        EventName(const char* name) : std::string(name) {}
        EventName(std::string name) : std::string(std::move(name)) {}
        template <engine::NamedEnum E>
        EventName(E value) : std::string(engine::EnumName(value)) {}
    };

    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr std::size_t event_name_limit = 40;
    static constexpr const char* default_field_name = "message";
    static constexpr const char* debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    static inline engine::Event<const std::string&, const FieldMap&> OnLogEvent;
    /// A handler may change the screen's name, or clear it to log nothing.
    static inline engine::Event<std::string&, engine::Ref<engine::Scene>> OnScreenViewLog;
    static inline int game_mode = 0;

    static void Log(const EventName& event_name, const FieldMap& fields = {});
    static void Log(const EventName& event_name, const std::string& value);
    static void Log(const EventName& event_name, const std::string& field_name, Value value);
    /// `message` is such as "score:10;mode:easy".
    static void LogEvent(const EventName& event, const std::string& message) {
        Log(event, ConvertStringToFieldss(message));
    }
    static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

    static std::string ConvertValueToString(const Value& value);
    static std::string ConvertFieldsToString(const FieldMap& fields);
    static FieldMap ConvertStringToFieldss(const std::string& message);
    static bool validateParam(const std::string& name);

    static void FollowScenes();

private:
    static void OnActiveSceneChanged(const std::string& from, const std::string& to);
};

}  // namespace WEQ
