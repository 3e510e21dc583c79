#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/safe_event.h"
#include "core/startup/settings_types.h"

/// Which language the game speaks: the stored choice, else the device's, else the main one.
namespace Languages {

inline constexpr const char* settings_lang_pref = "CurrentLanguage";

/// Raised when a language's sounds are ready; its texts may come later.
inline SafeEvent<Language> OnLangChange;

const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
/// Among the languages packaged with the game; -1 when it is not one.
int IndexOfLocalStorage(Language lang);
bool IsLocalStorage(Language lang);

void SetLanguage(Language lang);
void SetLanguageByName(std::string_view lname);
void SaveSetting(Language lang);

Language GetLanguage();
std::string GetLanguageName();
Language GetMainLanguage();
Language GetNextLanguage();
/// May be a number that is no language. `GetSystemLanguage` also logs it.
Language GetOSLanguage();
Language GetSystemLanguage();
Language DetectLanguage(bool checkAvailable);
/// A language that is not offered may have a neighbour that its speakers know.
Language GetOverrideLanguage(Language target);
bool IsMuslim();
/// Folds the device's variants into the languages that the game knows.
Language FinlterNotSupported(Language target);

}  // namespace Languages
