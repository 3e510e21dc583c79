#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "platform/remote_values.h"

/// The names are both the remote keys and the keys of the stored settings.
ENGINE_ENUM(ConfigKey, AppMetEnabled, AppMetOptions, AB_Swipe, AB_Less_menu, AB_Mall_fix, AB_Save_pos, AB_ADS_items,
            AB_Disable_15, AB_Restart_btn, AB_Change_free_levels, AB_Item_ads);

class ConfigData {
public:
    ConfigData() = default;
    ConfigData(ConfigKey key, std::string value, bool initEveryLoad)
        : _key(key), _value(std::move(value)), _initEveryLoad(initEveryLoad) {}
    void Describe(engine::Fields& fields);

    ConfigKey Key() const { return _key; }
    void SetKey(ConfigKey key) { _key = key; }
    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }
    /// A fetched value replaces the stored one in every session.
    bool InitEveryLoad() const { return _initEveryLoad; }

private:
    ConfigKey _key{};
    std::string _value;
    bool _initEveryLoad = false;
};

/// The game's remote values. A/B values are fixed in the first session and stored; "_clone" keys change one at any
/// time, and "_org" keys change one for players who found the game by themselves.
class FBRemoteConfig : public engine::Component {
public:
    /// On, or test group B.
    static constexpr int kOn = 2;
    static constexpr int kAbsent = -1;

    void Describe(engine::Fields& fields) override;

    /// The value modulo 100; kAbsent for a missing key or for text that is no number.
    static int GetValue(ConfigKey key);
    static bool IsOn(ConfigKey key) { return GetValue(key) == kOn; }
    static std::string GetValueString(ConfigKey key);
    static void SetValue(const std::string& name, const std::string& value);
    /// Whether the allow-list lets this analytics event through.
    static bool HasEvent(const std::string& name);
    static bool IsNonCache(const std::string& name);
    static const std::vector<ConfigData>& ConfigDataList() { return _configDataList; }

    void SetDefaultConfig() const;
    static void RefreshRemoteConfig(const platform::RemoteValues::List& fetched);
    static void RefreshOrganicConfig(bool isOrganic);
    static void SendUserProperty();
    static void DebugLogShow();

private:
    static void SetConfigDataValue(ConfigData& entry, const std::string& value);

    std::vector<ConfigData> _defaultConfigData;
    static inline std::vector<ConfigData> _configDataList;
    static inline std::vector<std::string> _eventList;
    static inline std::vector<std::string> _nonCacheList;
};

/// The remote configuration's chatter, and its switch.
class FBRLog : public engine::Component {
public:
    static void Log(const std::string& message);
    static inline bool LogEnabled = true;
};
