/*
 * Converts bytes to Base64 and back, hashes them to MD5 hex, and makes and checks random
 * identifiers, with OpenSSL doing the encoding and hashing.
 */
#include "engine/storage/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>

namespace engine {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // The extra byte holds the NUL that EVP_EncodeBlock writes; its return value omits it, so 4
    // bytes take 9 and keep 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::string digits(text);
    if (digits.find_first_of(" \t\r\n") != digits.npos) {
        std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    }
    // Without a '=', `find` gives npos, which the minimum turns into a padding of zero.
    const std::size_t padStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - padStart;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', padStart) != digits.npos) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(digits.size() / 4 * 3);
    const int count = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                                      static_cast<int>(digits.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, and dropping 2 leaves 1.
    if (count != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Guid::New() {
    static std::random_device device;
    const std::uint32_t a = device(), b = device(), c = device(), d = device();
    // The 4 marks a random (version 4) UUID; `c >> 18` leaves 14 bits below the variant bit
    // 0x8000, clear of the low 16 used next.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, 0x8000 | (c >> 18),
                       c & 0xffff, d);
}

bool Guid::IsValid(std::string_view text) {
    // `Empty` serves as the pattern for length and dashes; upper-case digits pass too.
    return std::ranges::equal(text, std::string_view(Empty), [](unsigned char c, char pattern) {
        return pattern == '-' ? c == '-' : std::isxdigit(c) != 0;
    });
}

}  // namespace engine
