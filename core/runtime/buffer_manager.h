#pragma once

#include <any>
#include <map>
#include <string>

/// Named values that outlive a scene change.
class BufferManager {
public:
    static void SetVar(const std::string& key, std::any value) { buffer[key] = std::move(value); }
    static void RemoveVar(const std::string& key) { buffer.erase(key); }

    /// A value of another type is not converted: it counts as absent.
    template <class T>
    static T GetVar(const std::string& key, T defVar = T{}) {
        const auto entry = buffer.find(key);
        const T* value = entry == buffer.end() ? nullptr : std::any_cast<T>(&entry->second);
        return value ? *value : defVar;
    }

private:
    static inline std::map<std::string, std::any> buffer;
};
