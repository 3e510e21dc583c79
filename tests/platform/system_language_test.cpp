/*
 * Checks how a language number is found from locale names and from the environment. One test
 * passes names in directly, the other sets the three variables and asks for the current language.
 */
#include "platform/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::SystemLanguage;

namespace {

constexpr int kEnglish = 10, kRussian = 30, kSerbian = 31;

TEST(SystemLanguage, ReadsPosixLocaleNames) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"ru_RU.UTF-8", kRussian},
                 {"ru", kRussian},
                 {"en_GB.ISO-8859-1", kEnglish},
                 {"sr_RS@latin", kSerbian},
                 {"zh_TW.UTF-8", SystemLanguage::kChineseTraditional},
                 {"zh_CN", SystemLanguage::kChineseSimplified},
                 {"C.UTF-8", SystemLanguage::kUnknown},
                 {"POSIX", SystemLanguage::kUnknown}};
    for (const auto& [name, number] : cases) EXPECT_EQ(SystemLanguage::FromLocaleName(name).number, number) << name;
}

TEST(SystemLanguage, TakesTheFirstOfLcAllLcMessagesAndLang) {
    const struct {
        const char *all, *messages, *lang;
        int number;
    } cases[] = {{"ru_RU.UTF-8", nullptr, "C.UTF-8", kRussian},
                 {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", kRussian},
                 {"", "ru_RU.UTF-8", "en_US.UTF-8", kRussian},
                 {nullptr, nullptr, "ru_RU.UTF-8", kRussian},
                 {"C", nullptr, "ru_RU.UTF-8", SystemLanguage::kUnknown}};
    for (const auto& [all, messages, lang, number] : cases) {
        // A null removes the variable, so that nothing from the previous case or from the machine
        // itself shows through.
        for (const auto& [variable, value] : {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}})
            value ? setenv(variable, value, 1) : unsetenv(variable);
        EXPECT_EQ(SystemLanguage::Current().number, number)
            << (all ? all : "-") << " " << (messages ? messages : "-") << " " << (lang ? lang : "-");
    }
}

}  // namespace
