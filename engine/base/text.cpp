/*
 * Provides byte-wise text helpers and strict number parsing. The numeric functions go through
 * Parse, which trims blanks and insists that the whole remainder is a number; ParseCount builds on
 * both the integer and the floating-point form to bring large values within an int.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

char Lower(char letter) {
    // Bytes of multi-byte UTF-8 letters lie outside A to Z and pass through unchanged, so lowering
    // cannot break a sequence.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and is therefore
    // rejected rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters make the parse fail, so "12px" gives nothing, as does empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too: "a," gives "a" and "", and empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // The search resumes after each match in the source, so inserted text is not searched again.
    // An empty `what` leaves the text unchanged instead of looping for ever.
    for (auto at = text.find(what); !what.empty() && at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::optional<long long> ParseInteger(std::string_view text) {
    return Parse<long long>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return Parse<double>(text);
}

std::optional<int> ParseCount(std::string_view text) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    if (const auto whole = ParseInteger(text)) return *whole > kMost ? kMost : *whole < kLeast ? kLeast : int(*whole);
    // Beyond 64 bits, or with an exponent: a fraction is no count, but its size still shows which end it stops at.
    const auto number = ParseNumber(text);
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) return std::nullopt;
    // The ends are tested before the cast, since converting a double outside int's range is
    // undefined.
    return *number >= kMost ? kMost : *number <= kLeast ? kLeast : static_cast<int>(*number);
}

}  // namespace engine
