#pragma once

#include <string>
#include <string_view>

namespace engine {

/// At most `count` letters of UTF-8 text, none of them cut in half.
inline std::string FirstLetters(std::string_view text, std::size_t count) {
    const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::size_t end = 0;
    while (end < text.size() && (continuesLetter(text[end]) || count-- > 0)) ++end;
    return std::string(text.substr(0, end));
}

}  // namespace engine
