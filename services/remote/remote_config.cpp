/*
 * Keeps the remote settings in a static list that the static getters read, and mirrors each change
 * into the stored preferences so that it outlasts the session. SetDefaultConfig fills the list
 * from the component's defaults and the stored values; RefreshRemoteConfig then lays fetched
 * values over it. RefreshOrganicConfig belongs after that, because it skips the names which the
 * refresh noted as set by a "_clone" key.
 */
#include "services/remote/remote_config.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/storage/prefs.h"
#include "platform/analytics.h"
#include "services/analytics/analytics_manager.h"

ENGINE_COMPONENT(FBRemoteConfig);
ENGINE_COMPONENT(FBRLog);

using engine::EnumName;
using engine::Prefs;

namespace {

constexpr const char* kOrganicEnding = "_org";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != text.npos;
}

// The match minds case: "AppMetEnabled" holds "ab" but not "AB", so it is no test key.
bool IsTestKey(const std::string& name) {
    return Contains(name, "AB");
}

std::vector<std::string> ParseEventList(const std::string& json) {
    try {
        // Empty text is not valid JSON, so it is answered before parsing; malformed text also
        // gives an empty list.
        return json.empty() ? std::vector<std::string>{} : engine::FromJson<std::vector<std::string>>(json);
    } catch (const engine::ContentError&) {
        return {};
    }
}

}  // namespace

void FBRLog::Log(const std::string& message) {
    if (LogEnabled) engine::Log::Info(message);
}

void ConfigData::Describe(engine::Fields& fields) {
    fields.Required("_key", _key);
    fields.Required("_value", _value);
    fields.Optional("_initEveryLoad", _initEveryLoad);
}

void FBRemoteConfig::Describe(engine::Fields& fields) {
    fields.Required("_defaultConfigData", _defaultConfigData);
}

// A stored value wins over the default. Entries are appended to the shared list, so a second call
// would list every key twice.
void FBRemoteConfig::SetDefaultConfig() const {
    for (const ConfigData& entry : _defaultConfigData) {
        const std::string name = EnumName(entry.Key());
        // Kept by an earlier version, which stored values of any size: it would slow every start.
        if (Prefs::GetString(name).size() > platform::RemoteValues::kLargestValue) {
            engine::Log::Warning(fmt::format("The stored value of {} is too large, and is forgotten", name));
            Prefs::DeleteKey(name);
        }
        _configDataList.emplace_back(entry.Key(), Prefs::GetString(name, entry.Value()), entry.InitEveryLoad());
    }
}

int FBRemoteConfig::GetValue(ConfigKey key) {
    const auto number = engine::ParseInteger(GetValueString(key));
    // The range is checked before the remainder is taken, so a number too large for int counts as
    // absent. "102" gives 2, which IsOn accepts, and "205" gives 5.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number % 100) : kAbsent;
}

std::string FBRemoteConfig::GetValueString(ConfigKey key) {
    const auto entry = std::ranges::find(_configDataList, key, &ConfigData::Key);
    return entry == _configDataList.end() ? "" : entry->Value();
}

// A name that matches no listed entry changes nothing and is not stored either.
void FBRemoteConfig::SetValue(const std::string& name, const std::string& value) {
    for (ConfigData& entry : _configDataList) {
        if (EnumName(entry.Key()) != name) continue;
        FBRLog::Log("FBRemoteConfig Set value " + name + " from " + entry.Value() + " to " + value);
        entry.SetValue(value);
        Prefs::SetString(name, value);
    }
}

bool FBRemoteConfig::HasEvent(const std::string& name) {
    // A list with names in it is kept for the rest of the run. While it is empty, each call parses
    // the setting again, so one that arrives with the fetch is still picked up.
    if (_eventList.empty()) _eventList = ParseEventList(GetValueString(ConfigKey::AppMetOptions));
    const bool isListed = std::ranges::count(_eventList, name) > 0;
    FBRLog::Log((isListed ? "AppMetOptions has key: " : "AppMetOptions hasn't key: ") + name);
    return isListed;
}

bool FBRemoteConfig::IsNonCache(const std::string& name) {
    const bool isListed = std::ranges::count(_nonCacheList, name) > 0;
    if (isListed) FBRLog::Log("NoCacheVars has key: " + name);
    return isListed;
}

void FBRemoteConfig::SetConfigDataValue(ConfigData& entry, const std::string& value) {
    FBRLog::Log(fmt::format("SET KEY {0} {1}", EnumName(entry.Key()), value));
    entry.SetValue(value);
    Prefs::SetString(EnumName(entry.Key()), value);
}

void FBRemoteConfig::RefreshRemoteConfig(const platform::RemoteValues::List& fetched) {
    for (const auto& [key, value] : fetched) {
        for (ConfigData& entry : _configDataList) {
            const std::string name = EnumName(entry.Key());
            // A key such as "AB_Swipe_clone" overrides AB_Swipe whatever is stored and whichever
            // session this is. Noting the name keeps RefreshOrganicConfig from changing it
            // afterwards.
            if (Contains(key, name + "_clone")) {
                SetConfigDataValue(entry, value);
                _nonCacheList.push_back(name);
            }
            // A plain key must match exactly, and gives way to a stored value unless the entry is
            // marked to be set on every load.
            if (key != name || (!entry.InitEveryLoad() && Prefs::HasKey(name))) continue;
            if (!IsTestKey(key) || Game::Scripts::AppMetrica::AnalyticsManager::IsFirstInit) {
                SetConfigDataValue(entry, value);
            } else {
                // A player from an earlier session does not join the test: the current value is
                // stored instead, so that later refreshes find the key and leave it alone, unless
                // the entry is set on every load.
                Prefs::SetString(name, entry.Value());
                FBRLog::Log("Isn't new user");
            }
        }
    }
}

void FBRemoteConfig::RefreshOrganicConfig(bool isOrganic) {
    FBRLog::Log(fmt::format("Is Organic user = {0}", isOrganic ? "True" : "False"));
    for (const auto& [key, value] : platform::RemoteValues::All()) {
        const std::string baseKey = engine::ReplaceAll(key, kOrganicEnding, "");
        if (IsNonCache(baseKey)) {
            FBRLog::Log("Return: " + key);
        } else if (Contains(key, kOrganicEnding)) {
            // With "AB_Swipe_org" at 2 and "AB_Swipe" at 1, an organic player gets 2 and any other
            // gets 1. Without the plain key, the others keep what they have.
            const std::string* chosen = isOrganic ? &value : platform::RemoteValues::Find(baseKey);
            if (!chosen) continue;
            FBRLog::Log("Only organic AB Test " + key + " " + value);
            SetValue(baseKey, *chosen);
        }
    }
    SendUserProperty();
}

void FBRemoteConfig::SendUserProperty() {
    for (const ConfigData& entry : _configDataList) {
        const std::string name = EnumName(entry.Key());
        if (!IsTestKey(name)) continue;
        FBRLog::Log("FB User property: " + name + " " + entry.Value());
        platform::Analytics::SetUserProperty(name, entry.Value());
    }
}

void FBRemoteConfig::DebugLogShow() {
    for (const ConfigData& entry : _configDataList) {
        FBRLog::Log(
            fmt::format("Set Config: nameKey={0}, currentParamValue={1}", EnumName(entry.Key()), entry.Value()));
    }
}
