/*
 * Reads remote values as text and converts them to the type asked for, falling back to a default
 * when that fails. The static getters go through Ask to one service, created on first use and then
 * kept. On mobile that is ConfigService, whose constructor starts a chain of activating, fetching
 * and activating again; elsewhere InvalidService is done from the start and has no values.
 */
#include "services/remote/core_remote_config.h"

#include <stdexcept>

#include "core/runtime/next_frame_call.h"
#include "core/scenes/scene_loader_base.h"
#include "engine/base/text.h"
#include "platform/device.h"
#include "platform/remote_values.h"

using platform::RemoteValues;

int RemoteConfig::IService::GetInt(const std::string& key) const {
    const auto number = engine::ParseInteger(GetString(key));
    // "2147483648" is one more than an int can hold, so it is refused here rather than cut down by
    // the cast.
    if (!number || !std::in_range<int>(*number)) throw std::out_of_range(key + " is not a 32-bit number");
    return static_cast<int>(*number);
}

bool RemoteConfig::IService::GetBool(const std::string& key) const {
    // Lower-casing first makes "TRUE" and "True" count as true; a word such as "yes" is refused.
    const std::string text = engine::ToLower(GetString(key));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::out_of_range(key + " is neither true nor false");
}

engine::Node RemoteConfig::IService::GetDictionary(const std::string& key) const {
    engine::Node dictionary = engine::Node::ParseJson(GetString(key));
    if (!dictionary.IsMap()) throw std::out_of_range(key + " is not a JSON object");
    return dictionary;
}

std::string RemoteConfig::InvalidService::GetString(const std::string& key) const {
    // Throwing for every key is what makes Ask hand out the caller's default.
    throw std::out_of_range(key);
}

RemoteConfig::IService& RemoteConfig::GetService() {
    if (!service && platform::Device::IsMobile()) service = std::make_shared<ConfigService>();
    if (!service) service = std::make_shared<InvalidService>();
    return *service;
}

void RemoteConfig::Update(engine::Callback callback) {
    // GetService must run first, as it fills the pointer used on the right. Without a source of
    // values the callback runs at once.
    GetService().isDone() ? callback() : service->AddOnUpdated(std::move(callback));
}

void RemoteConfig::UpdateWhileSceneLoading() {
    // Called for its side effect: the service has to exist before it is handed to the loader.
    GetService();
    SceneLoaderBase::AddLoadable(service);
}

template <class T>
T RemoteConfig::Ask(T (IService::*getter)(const std::string&) const, const std::string& key, T defaultValue,
                    bool throwOnNotFound) {
    try {
        // Creating the service, a missing key and a value that does not fit all end in the same
        // catch, so a caller who gets the default cannot tell them apart.
        return (GetService().*getter)(key);
    } catch (const std::exception&) {
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
    return Ask(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return Ask(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return Ask(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

engine::Node RemoteConfig::GetDictionary(const std::string& key, engine::Node defaultValue, bool throwOnNotFound) {
    return Ask(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

ConfigService::ConfigService() {
    // Values already at hand are activated before the fetch, so a getter may find them while
    // isDone is still false.
    RemoteValues::Activate({this, &ConfigService::Fetch});
}

void ConfigService::Fetch() {
    // The second activation follows the end of the fetch without looking at its outcome.
    RemoteValues::Fetch({this, [this] { RemoteValues::Activate({this, &ConfigService::Finish}); }});
}

void ConfigService::Finish() {
    _isDone = true;
    // The done flag is set first, so a later Update calls back directly instead of joining the
    // list. The handlers are moved out and run in the next frame, once each; removing one after
    // this point no longer stops it.
    if (!OnUpdated.IsEmpty()) NextFrameCall::Add([handlers = std::exchange(OnUpdated, {})] { handlers(); });
}

// Lets a scene transition wait by checking the flag once a frame.
engine::Routine ConfigService::GetEnumerator() {
    while (!_isDone) co_await engine::NextFrame();
}

std::string ConfigService::GetString(const std::string& key) const {
    const std::string* value = RemoteValues::Find(key);
    if (!value) throw std::out_of_range(key);
    return *value;
}
