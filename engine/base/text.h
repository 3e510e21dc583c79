#pragma once

// Small operations on UTF-8 text. Case is changed for ASCII letters only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// The whole text must be the number, give or take blanks around it.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// A whole number, however long or however written ("3e9" too), brought within the ends of an int.
std::optional<int> ParseCount(std::string_view text);

}  // namespace engine
