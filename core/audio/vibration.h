#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "platform/device.h"

namespace platform {
class IVibrator;
}

/// The little buzz under a tapped button, and the stored switch that turns it off. Only a phone's motor buzzes;
/// elsewhere the switch is kept and nothing more.
class Vibration {
public:
    static constexpr const char* native_android_class_name = "com.weqplugins.nativevibration.Vibration";
    static constexpr const char* settings_enabled = "vibroEnabled";

    static inline engine::Event<bool> OnVibroEnabled;

    /// False for the rest of the run once the device's motor has failed, whatever is stored.
    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings = false);

    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(const std::vector<std::int64_t>& pattern);
    static void Cancel();
    static bool IsAllowPlatform(platform::RuntimePlatform platform) {
        return platform == platform::RuntimePlatform::Android;
    }

private:
    static constexpr int code_invalid = -5, code_unknown = -1, code_disabled = 0, code_enabled = 1;

    static void CallNative(const std::function<void(platform::IVibrator&)>& call);

    static inline int valid_state = code_unknown;
};
