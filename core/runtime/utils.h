#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/debug.h"
#include "core/runtime/editor_bridge.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

/// The core's odds and ends.
class Utils {
public:
    /// Throws on an empty list.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        return list.at(RandomIndex(list.size()));
    }
    /// The first item that suits, going round from a random one; that one itself when none does.
    template <class T, class Predicate>
    static int GetRandomIndex(const std::vector<T>& list, Predicate predicate) {
        if (list.empty()) throw std::invalid_argument("Get Random Element from empty list");
        const std::size_t start = RandomIndex(list.size());
        for (std::size_t step = 0; step < list.size(); ++step) {
            const std::size_t index = (start + step) % list.size();
            if (predicate(list[index])) return static_cast<int>(index);
        }
        return static_cast<int>(start);
    }
    template <class T, class Predicate>
    static T GetRandomElement(const std::vector<T>& list, Predicate predicate) {
        return list[GetRandomIndex(list, predicate)];
    }
    /// The first thing that `predicate` makes of a child, going round from a random one.
    template <class Mapping, class T = std::invoke_result_t<Mapping, engine::Ref<engine::SceneObject>>>
    static T GetRandomElement(engine::Ref<engine::SceneObject> container, Mapping predicate) {
        const int count = container->ChildCount();
        const int start = engine::Random::Range(0, count);
        for (int step = 0; step < count; ++step) {
            T mapped = predicate(container->Child((start + step) % count));
            if constexpr (requires { mapped == nullptr; } && !std::is_same_v<T, std::string>) {
                if (mapped == nullptr) continue;
            }
            return mapped;
        }
        return T{};
    }
    template <engine::NamedEnum T>
    static T GetRandomEnum() {
        auto values = engine::EnumValues<T>();
        std::sort(values.begin(), values.end());
        return GetRandomElement(values);
    }
    static bool RandomBool() { return engine::Random::Value() > 0.5f; }

    template <class List>
    static void ShuffleThis(List& list) {
        if (list.size() <= 1) return;
        for (std::size_t left = list.size(); left > 0; --left) std::swap(list[left - 1], list[RandomIndex(left)]);
    }
    template <class List>
    static List Shuffle(List list) {
        ShuffleThis(list);
        return list;
    }
    template <class List>
    static List Shuffle(List& list, bool create_copy) {
        if (create_copy) return Shuffle(list);
        ShuffleThis(list);
        return list;
    }

    template <class T>
    static std::vector<T> CopyArray(std::vector<T> array) {
        return array;
    }
    template <class Collection>
    static auto CopyList(const Collection& collection) {
        return std::vector<typename Collection::value_type>(collection.begin(), collection.end());
    }
    template <class T>
    static std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
        array.push_back(std::move(element));
        return array;
    }
    template <class T>
    static std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
        if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
        return array;
    }

    template <class Collection>
    static std::string EnumerableToString(const Collection& collection) {
        std::string text;
        int index = 0;
        for (const auto& item : collection) text += fmt::format("{}:\t{}\n", index++, item);
        return text;
    }
    template <class T>
    static std::string ConvertToString(const std::vector<T>& arr) {
        return fmt::format("Length = {}\n{}", arr.size(), EnumerableToString(arr));
    }
    template <class Key, class Value>
    static std::string ConvertToString(const std::map<Key, Value>& dic) {
        std::string text = fmt::format("Length = {}\n", dic.size());
        for (const auto& [key, value] : dic) text += fmt::format("{}:\t{}\n", key, value);
        return text;
    }

    /// By name in any case, or by number.
    template <engine::NamedEnum T>
    static T ToEnum(std::string_view value, T defaultValue = T{}) {
        if (const auto number = engine::ParseInteger(value)) return static_cast<T>(*number);
        return engine::ParseEnum<T>(engine::Trim(value), true).value_or(defaultValue);
    }
    template <engine::NamedEnum T>
    static void Add(std::set<std::string>& list, T value) {
        list.insert(engine::EnumName(value));
    }

    /// Where the main camera's aspect lies between the two, from 0 to 1.
    static float GetAspectDelta(float min_aspect = 4.f / 3.f, float max_aspect = 16.f / 9.f);
    /// This installation's identifier, made on first use.
    static std::string GetUID();
    static std::string Md5Sum(std::string_view strToEncrypt);
    /// Removes numeric entities such as "&#39;"; it does not decode them.
    static std::string UnencodeHtml(std::string str);

    static void SetCurrentTimeToPref(const std::string& prefKey);
    /// `defVal` when the key holds no time stamp.
    static bool HasTimePassed(const std::string& prefKey, int days, bool defVal = true);
    static bool HasTimePassed(const std::string& prefKey, std::chrono::seconds delay, bool defVal = true);

    static float GetClipLength(engine::Ref<engine::Animator> animator, std::string_view clipName);
    /// Fades in real time. With `toggle_object`, the group's object is on while anything of it shows.
    static engine::Routine FadeAction(engine::Ref<engine::CanvasGroup> group, float target, float duration,
                                      engine::Callback callback, bool toggle_object = true);
    /// The speed that covers the distance in `duration`; 0 for no duration.
    static float CalcMultiplier(float current, float target, float duration);
    static float CalcMultiplier(engine::Vec3 current, engine::Vec3 target, float duration);

    static void LogException(const std::exception& e, std::string_view prefix = "") {
        CatchedException::Log(prefix, e);
    }

    static bool isEditor() { return EditorBridge::isEditor(); }
    static platform::RuntimePlatform GetTargetPlatform() { return EditorBridge::GetTargetPlatform(); }
    static std::string GetApplicationBundle(platform::RuntimePlatform platform) {
        return EditorBridge::GetApplicationBundle(platform);
    }

    /// A data asset with its defaults; null when it would replace a file and that is not confirmed.
    template <class T>
    static std::shared_ptr<T> CreateScriptableAsset(const std::string& path, bool askCreateAsset = false) {
        if (askCreateAsset && !MayCreateAssetAt(path)) return nullptr;
        return Saved(std::make_shared<T>(), path);
    }
    /// Of the named class if that is a T, and otherwise a plain T.
    template <class T>
    static std::shared_ptr<T> CreateScriptableAssetWithType(const std::string& path, std::string_view fullTypeName) {
        const auto named =
            std::dynamic_pointer_cast<T>(engine::DataAsset::Create(fullTypeName.substr(0, fullTypeName.find(','))));
        return Saved(named ? named : std::make_shared<T>(), path);
    }
    template <class T>
    static std::shared_ptr<T> TryReplaceScriptLinkInAsset(const std::string& path, const std::string& scriptInfo) {
        return EditorBridge::TryReplaceScriptLinkInAsset<T>(path, scriptInfo);
    }

private:
    static std::size_t RandomIndex(std::size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }
    static bool MayCreateAssetAt(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Saved(std::shared_ptr<T> asset, const std::string& path) {
        EditorBridge::SaveAsset(*asset, path);
        return asset;
    }
};
