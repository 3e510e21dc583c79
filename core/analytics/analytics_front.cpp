/*
 * Checks named events and hands them to the subscribers of OnLogEvent, and turns each change of
 * the active scene into a screen event. The shorter Log overloads and LogEvent build a field list
 * and end in the first Log, so the checks there apply to them all. Scene changes are logged only
 * once FollowScenes has subscribed.
 */
#include "core/analytics/analytics_front.h"

#include "core/runtime/editor_bridge.h"
#include "engine/base/text.h"

ENGINE_ON_LOAD(AfterFirstScene, WEQ::AnalyticsManager::FollowScenes);

namespace WEQ {
namespace {

// Empty pieces are dropped, so a doubled or trailing separator does no harm: "a:1;;b:2;" gives
// "a:1" and "b:2".
std::vector<std::string> NonEmptyPieces(const std::string& text, char separator) {
    auto pieces = engine::Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

// Only digits and points are tried as numbers, so "-3" stays text. A whole number above the int
// range stays text too, as the fraction is taken only where there is a point.
AnalyticsManager::Value ParseValue(std::string_view text) {
    if (text.find_first_not_of("0123456789.") == text.npos) {
        const auto whole = engine::ParseInteger(text);
        if (whole && *whole <= std::numeric_limits<int>::max()) return std::int64_t{*whole};
        const auto fraction = engine::ParseNumber(text);
        if (fraction && text.find('.') != text.npos) return *fraction;
    }
    return std::string(text);
}

}  // namespace

void AnalyticsManager::Log(const EventName& event_name, const FieldMap& fields) {
    if (event_name.empty() || event_name.size() > event_name_limit) {
        return WEQDebugExtensions::Error(
            WEQDebug::Analytics,
            fmt::format("Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit));
    }
    if (EditorBridge::isEditor()) {
        WEQDebugExtensions::Log(WEQDebug::Analytics, event_name + " " + ConvertFieldsToString(fields));
        // Characters are checked only in the editor, where one bad name drops the whole event.
        const auto isValid = [](const auto& field) { return validateParam(field.first); };
        if (!validateParam(event_name) || !std::ranges::all_of(fields, isValid)) return;
    }
    if (platform::Device::IsMobile()) OnLogEvent(event_name, fields);
}

void AnalyticsManager::Log(const EventName& event_name, const std::string& value) {
    // An empty value sends the event without fields rather than with an empty "message".
    value.empty() ? Log(event_name) : Log(event_name, default_field_name, value);
}

void AnalyticsManager::Log(const EventName& event_name, const std::string& field_name, Value value) {
    Log(event_name, FieldMap{{field_name, std::move(value)}});
}

std::string AnalyticsManager::ConvertValueToString(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    if (const auto* fraction = std::get_if<double>(&value)) return fmt::format("{}", *fraction);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

// Gives text such as "score:10;mode:easy". Nothing is escaped, so a value that holds ';' or ':'
// does not read back as it was.
std::string AnalyticsManager::ConvertFieldsToString(const FieldMap& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += field_separator;
        text += name + value_separator + ConvertValueToString(value);
    }
    return text;
}

AnalyticsManager::FieldMap AnalyticsManager::ConvertStringToFieldss(const std::string& message) {
    FieldMap fields;
    for (const std::string& piece : NonEmptyPieces(message, field_separator)) {
        const auto parts = NonEmptyPieces(piece, value_separator);
        // A piece without a name, such as "hello", becomes the "message" field and stays text.
        // Named values are trimmed and parsed. A repeated name gives two fields, since the list is
        // not a map.
        if (parts.size() == 1) fields.emplace_back(default_field_name, parts[0]);
        if (parts.size() > 1) fields.emplace_back(parts[0], ParseValue(engine::Trim(parts[1])));
    }
    return fields;
}

bool AnalyticsManager::validateParam(const std::string& name) {
    if (name.find_first_of(" :.") == name.npos) return true;
    WEQDebugExtensions::Error(WEQDebug::Analytics,
                              "Invalid parameter name: Param names may only contain alphanumeric characters and "
                              "underscores '_', and must start with an alphabetic character.\nName: " +
                                  name);
    return false;
}

void AnalyticsManager::FollowScenes() {
    engine::SceneManager::activeSceneChanged += &OnActiveSceneChanged;
}

void AnalyticsManager::OnActiveSceneChanged(const std::string&, const std::string& to) {
    if (to == "None") return;
    // With game_mode 2, "Paint" is logged as "Paint_2". The name is not const because subscribers
    // receive it by reference, so it is tested for empty only after they have run.
    std::string name = game_mode > 0 ? fmt::format("{}_{}", to, game_mode) : to;
    OnScreenViewLog(name, engine::SceneManager::ActiveScene());
    if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

}  // namespace WEQ
