#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The language that the device is set to.
struct SystemLanguage {
    static constexpr int kChineseSimplified = 40, kChineseTraditional = 41, kOther = 42, kUnknown = 43;

    /// 0 (Afrikaans) to 39 (Vietnamese) in the order of their English names, or one of the above.
    int number = kUnknown;
    /// For `kOther`, the language's English name.
    std::string englishName;

    /// The user's first choice of locale: the first of LC_ALL, LC_MESSAGES and LANG that is set, as every program on
    /// the system reads them; else what SDL learns from the system.
    static SystemLanguage Current();
    static SystemLanguage FromLocale(std::string_view language, std::string_view country);
    /// From a POSIX locale name such as "ru_RU.UTF-8" or "sr_RS@latin".
    static SystemLanguage FromLocaleName(std::string_view name);
};

}  // namespace platform
