#include "engine/storage/prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    bool changed = false;
};

Store& Unloaded() {
    static Store store;
    return store;
}

std::filesystem::path File() {
    return Folders::Data() / "settings.json";
}

Store& Loaded() {
    Store& store = Unloaded();
    if (store.loaded) return store;
    store.loaded = true;
    Files::FinishWriting();
    if (!Files::Exists(File())) return store;

    const auto json = nlohmann::json::parse(Files::Read(File()).value_or(""), nullptr, false);
    if (!json.is_object()) {
        Files::SetAside(File());
        return store;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) store.values[key] = value.get<int>();
        if (value.is_number_float()) store.values[key] = value.get<float>();
        if (value.is_string()) store.values[key] = value.get<std::string>();
    }
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    const auto& values = Loaded().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    const auto found = store.values.find(key);
    if (found != store.values.end() && found->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

/// A phone ends a game in the background without a word, so waiting for the quit would lose the child's place.
/// At the quit itself, the save waits until the scenes are gone, since their components may store as they go.
void SaveAlongTheWay() {
    SceneManager::sceneLoaded += [](Scene&, LoadSceneMode) { Prefs::Save(); };
    Application::paused += [](bool) { Prefs::Save(); };
    Application::stopped += Prefs::Save;
}

}  // namespace

ENGINE_ON_LOAD(BeforeFirstScene, SaveAlongTheWay);

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

void Prefs::DeleteAll() {
    Store& store = Loaded();
    store.values.clear();
    store.changed = true;
}

void Prefs::Save() {
    if (const auto unsaved = Unsaved(); unsaved && Files::Write(unsaved->first, unsaved->second)) Saved();
}

std::optional<std::pair<std::filesystem::path, std::string>> Prefs::Unsaved() {
    const Store& store = Unloaded();
    if (!store.changed) return std::nullopt;
    auto json = nlohmann::json::object();
    for (const auto& entry : store.values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    return std::pair{File(), json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void Prefs::Saved() {
    Unloaded().changed = false;
}

void Prefs::Reload() {
    Unloaded() = {};
}

}  // namespace engine
