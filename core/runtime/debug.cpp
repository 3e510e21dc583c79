/*
 * Writes the core's tagged log lines and decides whether plain messages appear. IsEnabled looks at
 * the override from SetEnabled first, then at a source that depends on the channel: settings,
 * editor preferences or the build type. A caught exception is told by constructing a
 * CatchedException just for its text, which is logged and not thrown.
 */
#include "core/runtime/debug.h"

#include "core/runtime/editor_bridge.h"
#include "core/startup/settings.h"

namespace {

std::string LastNameOf(const std::exception& e) {
    const std::string name = engine::TypeName(typeid(e));
    // `a.b.Error` gives `Error`. Without a dot, rfind returns npos, and adding 1 wraps it to 0, so
    // the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace

bool WEQDebugExtensions::IsEnabled(WEQDebug type) {
    // The channel's number is the index. SceneLoader is 6 and Localization 7, so the 8 slots just
    // suffice; for a further channel the array must grow, or `at` throws.
    const Override forced = debugMode.at(static_cast<std::size_t>(type));
    if (forced != Override::None) return forced == Override::On;
    switch (type) {
        case WEQDebug::Audio:
            return WEQSettings::settings().audio_controller_debug;
        case WEQDebug::SceneLoader:
            return WEQSettings::settings().scene_loader_debug;
        case WEQDebug::Analytics:
            // In a player the bridge returns the default given here, so this channel stays off
            // until SetEnabled turns it on.
            return EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false);
        default:
            return platform::Device::IsDevelopmentBuild();
    }
}

void WEQDebugExtensions::SetEnabled(WEQDebug type, bool debugLogMode) {
    // False stores Off, not None, so it silences the channel even where the setting would enable
    // it.
    debugMode.at(static_cast<std::size_t>(type)) = debugLogMode ? Override::On : Override::Off;
}

std::string WEQDebugExtensions::GetTag(WEQDebug type) {
    return "WEQ " + engine::EnumName(type) + " ► ";
}

void WEQDebugExtensions::Log(WEQDebug type, std::string_view message) {
    if (IsEnabled(type)) engine::Log::Info(GetTag(type).append(message));
}

void WEQDebugExtensions::Warning(WEQDebug type, std::string_view message) {
    engine::Log::Warning(GetTag(type).append(message));
}

void WEQDebugExtensions::Error(WEQDebug type, std::string_view message) {
    engine::Log::Error(GetTag(type).append(message));
}

void WEQDebugExtensions::Exception(WEQDebug type, std::string_view message, const std::exception& e) {
    CatchedException::Log(GetTag(type).append(message), e);
}

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, LastNameOf(e), e.what())) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    engine::Log::Fault(CatchedException(prefix, e).what());
}
