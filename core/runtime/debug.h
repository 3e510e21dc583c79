#pragma once

// The core's log channels, and the way it reports an exception that it has caught.

#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/ref.h"

namespace engine {
class SceneObject;
}

ENGINE_ENUM(WEQDebug, Game, ADS, Audio, Analytics, AssetBundles, SceneLoader = 6, Localization);

/// Only plain messages depend on their channel being on.
class WEQDebugExtensions {
public:
    static bool IsEnabled(WEQDebug type);
    static void SetEnabled(WEQDebug type, bool debugLogMode);
    static std::string GetTag(WEQDebug type);

    static void Log(WEQDebug type, std::string_view message);
    static void Warning(WEQDebug type, std::string_view message);
    static void Error(WEQDebug type, std::string_view message);
    static void Exception(WEQDebug type, std::string_view message, const std::exception& e);

    static void AddDebugToggleToHiddenMenu(engine::Ref<engine::SceneObject> parent);

private:
    enum class Override : unsigned char { None, On, Off };
    static inline std::array<Override, 8> debugMode{};
};

/// A caught exception, told as "prefix Class - message". It is logged as a fault.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);
    static void Log(std::string_view prefix, const std::exception& e);

    /// Runs `body` and logs what it throws. False if it threw.
    template <class Body>
    static bool Guard(std::string_view prefix, Body&& body) {
        try {
            body();
            return true;
        } catch (const std::exception& e) {
            Log(prefix, e);
            return false;
        }
    }
};
