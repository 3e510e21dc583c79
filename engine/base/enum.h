#pragma once

// Enumerations that know their names, for content, saves, stored keys and animator parameters:
//     ENGINE_ENUM(Season, Summer, Autumn = 5, Winter);
// Values must be plain integer literals. Inside a class, use ENGINE_NESTED_ENUM.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);
    /// A value without a name gives its digits.
    std::string NameOf(int value) const;
    std::optional<int> Find(std::string_view name, bool ignoreCase) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = EnumTableOf(E{}).Find(name, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

/// In the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine

#define ENGINE_DETAIL_ENUM(linkage, Name, ...)                \
    enum class Name { __VA_ARGS__ };                          \
    linkage const ::engine::EnumTable& EnumTableOf(Name) {    \
        static const ::engine::EnumTable table(#__VA_ARGS__); \
        return table;                                         \
    }                                                         \
    static_assert(true)
#define ENGINE_ENUM(Name, ...) ENGINE_DETAIL_ENUM([[maybe_unused]] inline, Name, __VA_ARGS__)
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DETAIL_ENUM(friend, Name, __VA_ARGS__)
