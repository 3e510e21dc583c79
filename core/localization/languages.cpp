/*
 * Answers which language is current, on offer or preferred, from the settings, the preferences,
 * the device and `LocalizationManager`; the functions keep no state of their own. `DetectLanguage`
 * tries the stored choice, then the device's language, then a neighbour of it, and at last the
 * main language. A change goes through `SetLanguage` to the installed store, which calls back into
 * `SaveSetting` when a language it should remember is ready.
 */
#include "core/localization/languages.h"

#include "core/localization/localization_manager.h"
#include "core/runtime/debug.h"
#include "core/runtime/next_frame_call.h"
#include "core/startup/settings.h"
#include "engine/storage/prefs.h"
#include "platform/system_language.h"

using engine::EnumName;
using platform::SystemLanguage;

namespace Languages {
namespace {

using enum Language;

int IndexIn(const std::vector<Language>& languages, Language lang) {
    const auto found = std::ranges::find(languages, lang);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

}  // namespace

const std::vector<Language>& available_languages() {
    return WEQSettings::settings().available_languages;
}

bool IsAvailable(Language lang) {
    return IndexIn(available_languages(), lang) >= 0;
}

int IndexOfLocalStorage(Language lang) {
    return lang == None ? -1 : IndexIn(WEQSettings::settings().localized_local_storage, lang);
}

bool IsLocalStorage(Language lang) {
    return IndexOfLocalStorage(lang) >= 0;
}

void SetLanguage(Language lang) {
    WEQDebugExtensions::Log(WEQDebug::Localization, "SetLanguage: " + EnumName(lang));
    LocalizationManager::SetLanguage(lang);
}

void SetLanguageByName(std::string_view lname) {
    const auto lang = engine::ParseEnum<Language>(lname);
    // An unknown name or a language not on offer is dropped without a message; `SetLanguage`
    // itself makes no such check.
    if (lang && IsAvailable(*lang)) SetLanguage(*lang);
}

void SaveSetting(Language lang) {
    // The number is what gets stored, so renumbering `Language` would change the meaning of
    // choices already saved.
    engine::Prefs::SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

Language GetLanguage() {
    return LocalizationManager::GetLanguage();
}

std::string GetLanguageName() {
    return EnumName(GetLanguage());
}

Language GetMainLanguage() {
    // With Russian and Spanish on offer, in that order, this gives Russian. An empty list gives
    // English, and testing for it first keeps `front()` from being called on nothing.
    return available_languages().empty() || IsAvailable(English) ? English : available_languages().front();
}

Language GetNextLanguage() {
    const Language current = GetLanguage();
    const int index = IndexIn(available_languages(), current);
    // From the last of three languages, (2 + 1) % 3 leads back to index 0. An index of 0 or more
    // also proves that the list is not empty, so the modulo has no zero divisor.
    return index < 0 ? current : available_languages()[(index + 1) % available_languages().size()];
}

Language GetOSLanguage() {
    const SystemLanguage device = SystemLanguage::Current();
    if (device.number == SystemLanguage::kOther) {
        return engine::ParseEnum<Language>(device.englishName, true).value_or(English);
    }
    // The cast relies on `Language` using the device's numbers; the variants that differ are
    // folded afterwards.
    return FinlterNotSupported(static_cast<Language>(device.number));
}

Language GetSystemLanguage() {
    const Language device = GetOSLanguage();
    WEQDebugExtensions::Log(WEQDebug::Localization, "Device language is " + EnumName(device));
    return device;
}

Language DetectLanguage(bool checkAvailable) {
    const auto stored = static_cast<Language>(engine::Prefs::GetInt(settings_lang_pref));
    if (stored != None && IsAvailable(stored)) return stored;
    const Language device = GetSystemLanguage();
    if (!checkAvailable) return device;
    const Language nearest = GetOverrideLanguage(device);
    // With English and Russian on offer, a Ukrainian device gets Russian. With English and
    // Spanish, the suggested Russian is itself unavailable, so the main language, English, is
    // taken.
    return IsAvailable(nearest) ? nearest : GetMainLanguage();
}

Language GetOverrideLanguage(Language target) {
    const bool knowsRussian = IndexIn({Belarusian, Latvian, Lithuanian, Ukrainian}, target) >= 0;
    return knowsRussian && !IsAvailable(target) ? Russian : target;
}

bool IsMuslim() {
    return IndexIn({Arabic, Indonesian, Turkish, Kazakh}, GetOSLanguage()) >= 0;
}

Language FinlterNotSupported(Language target) {
    const int number = static_cast<int>(target);
    if (number == SystemLanguage::kChineseSimplified || number == SystemLanguage::kChineseTraditional) return Chinese;
    return target == Catalan ? Spanish : target;
}

}  // namespace Languages
