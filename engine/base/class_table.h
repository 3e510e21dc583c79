#pragma once

// Finds what a class has registered by the name that content uses for it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

template <class Entry>
class ClassTable {
public:
    /// Two classes of one name (each private to its file) cancel out, so that neither passes for the other.
    void Add(const std::type_info& type, Entry entry) {
        const auto [listed, isNew] = _byName.try_emplace(TypeName(type), entry);
        if (!isNew && listed->second != entry) listed->second = {};
    }

    /// By the full dotted name, or by its last parts while only one class ends so. `Entry{}` when there is none.
    Entry Find(std::string_view name) const {
        if (const auto exact = _byName.find(name); exact != _byName.end()) return exact->second;
        const std::string ending = std::string(".").append(name);
        Entry found{};
        for (const auto& [fullName, entry] : _byName) {
            if (!fullName.ends_with(ending)) continue;
            if (found) return {};
            found = entry;
        }
        return found;
    }

    /// In the order of their names.
    std::vector<Entry> All() const {
        std::vector<Entry> entries;
        for (const auto& [name, entry] : _byName) entries.push_back(entry);
        return entries;
    }

private:
    std::map<std::string, Entry, std::less<>> _byName;
};

}  // namespace engine
