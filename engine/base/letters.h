#pragma once

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace engine {

/// Takes the first letter off UTF-8 text. A broken sequence gives a question mark for its first byte.
inline char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::max(std::countl_one(lead), 1);
    if (length > 4 || length > text.size() || (length == 1 && lead >= 0x80)) {
        text.remove_prefix(1);
        return U'?';
    }
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    return code;
}

/// At most `count` letters of UTF-8 text, none of them cut in half.
inline std::string FirstLetters(std::string_view text, std::size_t count) {
    const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::size_t end = 0;
    while (end < text.size() && (continuesLetter(text[end]) || count-- > 0)) ++end;
    return std::string(text.substr(0, end));
}

}  // namespace engine
