/*
 * Turns the user's locale into a language number, which is simply the position of its code in a
 * table. Environment variables pass through the POSIX name parser while SDL's answer comes already
 * split, and both end in the same lookup.
 */
#include "platform/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

/// By their numbers.
constexpr std::array<std::string_view, 40> kCodes = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                     "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                     "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                     "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

}  // namespace

SystemLanguage SystemLanguage::FromLocale(std::string_view language, std::string_view country) {
    static const std::map<std::string_view, std::string_view> sameAs = {
        {"nb", "no"}, {"nn", "no"}, {"hr", "sr"}, {"bs", "sr"}};
    static const std::map<std::string_view, std::string> unnumbered = {
        {"hi", "Hindi"}, {"fil", "Filipino"}, {"kk", "Kazakh"}};

    // Must come before the table search, which would find "zh" there and answer 6.
    if (language == "zh") return {country == "TW" || country == "HK" ? kChineseTraditional : kChineseSimplified};
    if (unnumbered.contains(language)) return {kOther, unnumbered.at(language)};
    // Croatian "hr" is looked up as "sr" and gives 31. A code in none of the tables gives
    // `kUnknown`.
    const auto code = std::ranges::find(kCodes, sameAs.contains(language) ? sameAs.at(language) : language);
    return {code == kCodes.end() ? kUnknown : static_cast<int>(code - kCodes.begin())};
}

SystemLanguage SystemLanguage::FromLocaleName(std::string_view name) {
    // "sr_RS@latin" shrinks to "sr_RS", then splits into "sr" and "RS". A name without "_" has an
    // empty country.
    name = name.substr(0, name.find_first_of(".@"));
    const size_t separator = name.find('_');
    return FromLocale(name.substr(0, separator),
                      separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1));
}

SystemLanguage SystemLanguage::Current() {
    // A variable set to an empty string counts as unset, and the search goes on.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* name = std::getenv(variable); name && *name) return FromLocaleName(name);
    SystemLanguage current;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The country may be null, which a string_view cannot be built from.
    if (locales && locales->language) current = FromLocale(locales->language, locales->country ? locales->country : "");
    SDL_free(locales);
    return current;
}

}  // namespace platform
