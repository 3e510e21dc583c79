#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bytes as text: the standard alphabet, padded, without line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// Nothing when the text is not Base64. White space is ignored.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

/// The MD5 digest as 32 lower-case hexadecimal digits. It tells contents apart; it protects nothing.
std::string Md5(std::string_view bytes);

/// Identifiers in the usual 8-4-4-4-12 lower-case form.
class Guid {
public:
    static constexpr const char* Empty = "00000000-0000-0000-0000-000000000000";

    /// Does not draw from the game's seeded generator: two runs with one seed must not share identifiers.
    static std::string New();
    static bool IsValid(std::string_view text);
};

}  // namespace engine
