/*
 * Passes buzz requests to the device's motor when the platform and the stored switch allow it.
 * Every request goes through CallNative, and all methods share valid_state, which caches the
 * switch and also marks a failed motor.
 */
#include "core/audio/vibration.h"

#include "core/runtime/debug.h"
#include "core/runtime/next_frame_call.h"
#include "engine/storage/prefs.h"
#include "platform/vibrator.h"

bool Vibration::IsEnabled() {
    // The pref is read on first need and then cached. With nothing stored, vibration is on.
    if (valid_state == code_unknown) valid_state = engine::Prefs::GetInt(settings_enabled, code_enabled);
    return valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    const int code = enabled ? code_enabled : code_disabled;
    if (save_settings) {
        engine::Prefs::SetInt(settings_enabled, code);
        NextFrameCall::SavePrefs();
    }
    // A failed motor stays off for the run, though the new choice is still stored and announced.
    if (valid_state != code_invalid) valid_state = code;
    OnVibroEnabled.InvokeCatching([](const std::exception& error) { CatchedException::Log("Vibration", error); },
                                  enabled);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    CallNative([&](platform::IVibrator& motor) { motor.Vibrate(milliseconds); });
}

void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) {
    CallNative([&](platform::IVibrator& motor) { motor.VibratePattern(pattern); });
}

void Vibration::Cancel() {
    CallNative([](platform::IVibrator& motor) { motor.Stop(); });
}

void Vibration::CallNative(const std::function<void(platform::IVibrator&)>& call) {
    // The platform is tested first, so elsewhere a request does not even read the pref.
    if (!IsAllowPlatform(platform::Device::host) || !IsEnabled()) return;
    if (!platform::vibrator) {
        valid_state = code_invalid;
        return;
    }
    try {
        call(*platform::vibrator);
    } catch (const std::exception& error) {
        CatchedException::Log(fmt::format("Vibration: {} class not found!\n", native_android_class_name), error);
        valid_state = code_invalid;
    }
}
