/*
 * Passes events from the core's analytics front to the platform, converting field values to nodes
 * and shortening long texts. Screen views are renamed to the platform's own event and may be
 * dropped, depending on a random draw kept in collectScreenView.
 */
#include "services/analytics/analytics_firebase.h"

#include "engine/base/letters.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/application.h"
#include "platform/analytics.h"
#include "services/remote/core_remote_config.h"

ENGINE_ON_LOAD(AfterFirstScene, AnalyticsFirebase::Subscribe);

using engine::FirstLetters;
using engine::Node;
using Front = WEQ::AnalyticsManager;

namespace {

Node GetParameter(const Front::Value& value) {
    constexpr std::size_t kLongestText = 100;
    if (const auto* text = std::get_if<std::string>(&value))
        return Node::Text(FirstLetters(engine::Trim(*text), kLongestText));
    if (const auto* fraction = std::get_if<double>(&value)) return Node::Number(*fraction);
    const auto* whole = std::get_if<std::int64_t>(&value);
    // A value that is neither text nor a number becomes 0.
    return Node::Integer(whole ? *whole : 0);
}

}  // namespace

void AnalyticsFirebase::Subscribe() {
    engine::Log::Info("Initializing WEQ analytics services");
    // Removed before it is added, so that a repeated Subscribe doesn't deliver events twice.
    Front::OnLogEvent -= &Log;
    Front::OnLogEvent += &Log;
    RefreshCollectScreenViewEvent();
    // The draw above uses the value at hand; this one repeats it once the update calls back.
    RemoteConfig::Update(&RefreshCollectScreenViewEvent);
}

void AnalyticsFirebase::ReduceScreenViewEventsByFactor(int factor) {
    screenViewReduceFactor = factor;
    RefreshCollectScreenViewEvent();
}

void AnalyticsFirebase::RefreshCollectScreenViewEvent() {
    // The key begins with a Cyrillic letter.
    const int factor = RemoteConfig::GetInt("СuttingScreenViewEvent", screenViewReduceFactor);
    // A factor of 1 or less keeps screen views without a draw. With a larger one they pass only if
    // the draw gives 0.
    collectScreenView = factor <= 1 || engine::Random::Range(0, factor) == 0;
}

void AnalyticsFirebase::Log(const std::string& event, const Front::FieldMap& fields) {
    // A LogScreen event without fields has no screen to name, so it goes out under its own name
    // and skips the filter.
    const bool isScreenView = !fields.empty() && event == engine::EnumName(AnalyticsEvents::LogScreen);
    if (isScreenView && !collectScreenView) return;

    Node parameters;
    if (isScreenView) parameters.Set("screen_class", Node::Text("game.scene"));
    for (const auto& [name, value] : fields) {
        parameters.Set(isScreenView && name == Front::default_field_name ? "screen_name" : name, GetParameter(value));
    }
    platform::Analytics::LogEvent(isScreenView ? "screen_view" : FirstLetters(event, Front::event_name_limit),
                                  parameters);
}
