#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/node.h"

namespace platform {

/// Analytics as lines of JSON in the data folder. When the file is full it replaces the one before it, so that the two
/// never take more than twice kFileLimit.
class Analytics {
public:
    static constexpr std::uintmax_t kFileLimit = 256 * 1024;

    struct Revenue {
        double amount = 0.0;
        std::string currency, network, unitId, unitName, adType, precision;
    };

    static std::filesystem::path File();

    /// The game's own reports are dropped until this has been called. Nothing local needs the key.
    static void Activate(const std::string& key);
    static bool IsActivated();
    static void Report(const std::string& name, engine::Node parameters);
    static void ReportRevenue(const Revenue& revenue);

    /// The core's events, which need no activation.
    static void LogEvent(const std::string& name, engine::Node parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace platform
