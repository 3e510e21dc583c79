#pragma once

#include <cstdint>
#include <string>

#include "platform/device.h"

/// Store links and version numbers.
class ConstSettings {
public:
    static constexpr const char* version = "7.11.0";
    static constexpr const char* cacheIconsFolder = "WEQPromo";

    /// The digits of a version read as one number: 123 for "1.2.3", and 1 when that fails.
    static std::uint32_t GetVersionNumber();
    static std::uint32_t GetVersionNumber(const std::string& version_str);

    /// What the store knows this game by.
    static std::string GetApplicationAlias(platform::RuntimePlatform platform = platform::Device::Platform());
    static std::string GetMarketURL(const std::string& alias,
                                    platform::RuntimePlatform platform = platform::Device::Platform());
    static std::string GetUTMLink(const std::string& alias, const std::string& utm_source,
                                  const std::string& utm_medium = "", const std::string& utm_campaign = "");
    static std::string GetApplicationMarketURL() {
        return GetUTMLink(GetApplicationAlias(), "OpenSelf", "weq_referral");
    }

    /// Empty when there can be no such file.
    static std::string GetStorageIconPath(const std::string& alias);
};
