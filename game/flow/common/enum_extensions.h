#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/random.h"

namespace Game::Scripts::Common::EnumExtensions {

template <engine::NamedEnum T>
T GetRandomEnum(T = {}) {
    const auto values = engine::EnumValues<T>();
    return values[engine::Random::Range(0, static_cast<int>(values.size()))];
}

}  // namespace Game::Scripts::Common::EnumExtensions

namespace ExtensionsNailSalon::EnumExtensions {

template <engine::NamedEnum T>
std::vector<T> AscendingValues() {
    auto values = engine::EnumValues<T>();
    std::ranges::sort(values, {}, [](T value) { return static_cast<unsigned>(value); });
    return values;
}

/// The value after `src`; the first one after the last, or after a value that has no name.
template <class T>
T Next([[maybe_unused]] T src) {
    if constexpr (engine::NamedEnum<T>) {
        const auto values = AscendingValues<T>();
        const std::size_t next = std::ranges::find(values, src) - values.begin() + 1;
        return values[next < values.size() ? next : 0];
    } else {
        static_assert(!std::is_enum_v<T>, "declare the enumeration with ENGINE_ENUM");
        return T{};
    }
}

/// The values whose bits are all set in `input`, which always includes a value 0.
template <engine::NamedEnum T>
std::vector<T> GetFlags(T input) {
    auto values = AscendingValues<T>();
    std::erase_if(values, [input](T flag) { return (static_cast<int>(flag) & ~static_cast<int>(input)) != 0; });
    return values;
}

}  // namespace ExtensionsNailSalon::EnumExtensions
