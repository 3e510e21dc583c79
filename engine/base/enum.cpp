/*
 * Turns the text of an enum's declaration into names and values, and looks up either by the other.
 */
#include "engine/base/enum.h"

#include "engine/base/text.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Split(declaration, ',')) {
        const auto sides = Split(enumerator, '=');
        if (Trim(sides[0]).empty()) continue;
        // Base 0 also takes hexadecimal, and removing the spaces lets "- 1" parse. "Summer, Autumn
        // = 5, Winter" gives 0, 5 and 6.
        if (sides.size() > 1) next = std::stoi(ReplaceAll(sides[1], " ", ""), nullptr, 0);
        _entries.push_back({std::string(Trim(sides[0])), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name, bool ignoreCase) const {
    for (const Entry& entry : _entries) {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
