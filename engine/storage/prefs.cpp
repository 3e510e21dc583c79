#include "engine/storage/prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

using Unmade = std::map<std::string, std::function<std::string()>, std::less<>>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    /// Texts made only when first needed, which stand for any value of the same key.
    Unmade unmade;
    bool loaded = false;
    bool changed = false;
};

/// The saves held back by the `OneWrite`s that live: each file once, with its last text, in the order first saved.
struct Held {
    int writes = 0;
    std::vector<Prefs::FileText> files;
};

Held& Holding() {
    static Held held;
    return held;
}

Store& Unloaded() {
    static Store store;
    return store;
}

std::vector<std::string>& CountKeys() {
    static std::vector<std::string> keys;
    return keys;
}

bool IsCount(std::string_view key) {
    return std::ranges::any_of(CountKeys(), [&](std::string_view declared) {
        return declared.ends_with('*') ? key.starts_with(declared.substr(0, declared.size() - 1)) : key == declared;
    });
}

/// A whole number of any size, within the ends of an int; a fraction is none.
std::optional<int> ReadCount(const nlohmann::json& value) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    if (value.is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kMost));
    if (value.is_number_integer())
        return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), kLeast, kMost));
    if (!value.is_number_float()) return std::nullopt;
    // Digits beyond 64 bits come as a fraction.
    const double number = value.get<double>();
    if (std::trunc(number) != number) return std::nullopt;
    return number >= kMost ? kMost : number <= kLeast ? kLeast : static_cast<int>(number);
}

/// A whole number in the range of an int, a finite fraction or a text, as the game stores them.
std::optional<Value> Read(std::string_view key, const nlohmann::json& value) {
    if (IsCount(key)) {
        if (const auto count = ReadCount(value)) return *count;
        // Read as a fraction, the tally would be nothing to its readers and lost at the next save.
        if (value.is_number()) return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                              : number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
        return std::nullopt;
    }
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

std::filesystem::path File() {
    return Folders::Data() / "settings.json";
}

Store& Loaded() {
    Store& store = Unloaded();
    if (store.loaded) return store;
    store.loaded = true;
    Files::FinishWriting();
    // Missing, or there and out of reach; the second is logged, and then left alone.
    const auto text = Files::Read(File());
    if (!text) return store;

    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error(
            fmt::format("{} cannot be read as the game's settings, and is set aside: it is not an object of "
                        "settings",
                        File().filename().string()));
        Files::SetAside(File());
        return store;
    }
    // A value that is no setting is left out alone, and the next save writes the file without it; until then the file
    // stays as it is, and a copy of it is kept.
    bool isWhole = true;
    for (const auto& [key, value] : json.items()) {
        if (const auto read = Read(key, value)) {
            store.values[key] = *read;
            continue;
        }
        // Only a single value is written out: a nest of them may be deeper than the stack.
        const std::string what = value.is_primitive() ? value.dump() : std::string("an ") + value.type_name();
        Log::Error(fmt::format("{}: \"{}\" holds {}, which is no setting, so it is left out",
                               File().filename().string(), key.substr(0, 80), what.substr(0, 40)));
        isWhole = false;
    }
    if (!isWhole) {
        Files::KeepCopy(File(), *text);
        store.changed = true;
    }
    return store;
}

void Set(std::string_view key, Value value);

void Make(Unmade::iterator unmade) {
    auto [key, make] = std::move(*unmade);
    Unloaded().unmade.erase(unmade);
    // One that fails leaves the key as it was, and costs nothing else of the save it was made for.
    Guarded(nullptr, fmt::format("making the setting \"{}\"", key), [&] { Set(key, make()); });
}

void DropUnmade(Store& store, std::string_view key) {
    if (const auto unmade = store.unmade.find(key); unmade != store.unmade.end()) store.unmade.erase(unmade);
}

void MakeAll() {
    auto& unmade = Unloaded().unmade;
    while (!unmade.empty()) Make(unmade.begin());
}

template <class T>
const T* Find(std::string_view key) {
    auto& unmade = Loaded().unmade;
    if (const auto found = unmade.find(key); found != unmade.end()) Make(found);
    const auto& values = Unloaded().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    DropUnmade(store, key);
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

void Prefs::SetStringWhenNeeded(std::string_view key, std::function<std::string()> make) {
    Loaded().unmade.insert_or_assign(std::string(key), std::move(make));
}

void Prefs::DeclareCount(std::string_view key) {
    CountKeys().emplace_back(key);
}

bool Prefs::HasKey(std::string_view key) {
    const Store& store = Loaded();
    return store.values.contains(key) || store.unmade.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    DropUnmade(store, key);
    if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

void Prefs::DeleteAll() {
    Store& store = Loaded();
    store.values.clear();
    store.unmade.clear();
    store.changed = true;
}

Prefs::OneWrite::OneWrite() {
    ++Holding().writes;
}

Prefs::OneWrite::~OneWrite() {
    Held& held = Holding();
    if (--held.writes > 0) return;
    SaveWith(std::exchange(held.files, {}));
}

void Prefs::Save() {
    SaveWith({});
}

bool Prefs::SaveWith(std::vector<FileText> files) {
    if (Held& held = Holding(); held.writes > 0) {
        for (auto& file : files) {
            const auto same = std::ranges::find(held.files, file.first, &FileText::first);
            if (same == held.files.end()) {
                held.files.push_back(std::move(file));
            } else {
                same->second = std::move(file.second);
            }
        }
        return true;
    }
    const auto settings = Unsaved();
    if (settings) files.push_back(*settings);
    if (files.empty()) return true;
    const bool isWritten =
        files.size() == 1 ? Files::Write(files[0].first, files[0].second) : Files::WriteTogether(files);
    if (isWritten && settings) Saved();
    return isWritten;
}

std::optional<Prefs::FileText> Prefs::Unsaved() {
    MakeAll();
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
