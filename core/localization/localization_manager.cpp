/*
 * Gives the rest of the game one static entry to texts and sounds. Sounds and the choice of
 * language are passed on to the installed `storage`; texts are read from `localization_text`,
 * which loads separately. When a store announces a language it calls `InitLanguageText`, whose
 * loader reports to `ResultLoadTextHandler`, and from then on `GetString` reads the new table.
 * Calls made before a store or a table exists are answered with a default or null, or reported as
 * early.
 */
#include "core/localization/localization_manager.h"

#include "core/localization/loadable_lang_text.h"
#include "core/localization/localization_storage.h"
#include "core/runtime/debug.h"
#include "core/startup/settings.h"

using namespace engine;
using Languages::Language;

namespace {

void ReportEarly(std::string_view attempt, std::string_view name) {
    WEQDebugExtensions::Error(WEQDebug::Localization, fmt::format("You try to {} [{}] early. {}", attempt, name,
                                                                  LocalizationManager::earlyTryMessage));
}

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target) {
    // Assigned before the language is started: the packaged store loads and announces its language
    // within that call, and listeners may already ask this class for sounds.
    storage = std::move(storage_handler);
    if (target == Language::None) {
        storage->InitLanguage();
    } else {
        storage->InitLanguage(target);
    }
}

void LocalizationManager::SetLanguage(Language lang) {
    if (!storage) return ReportEarly("set the language", EnumName(lang));
    storage->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
    // Without a store this is only a forecast, and `DetectLanguage(false)` may name a language
    // that is not on offer.
    return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::InitLanguageText(Language lang) {
    const WEQSettingsData& settings = WEQSettings::settings();
    // Format `none` means that no text file is loaded at all. Otherwise the old table stays in use
    // until the new one arrives, so `GetString` can go on answering in the former language.
    if (settings.locale_text_format == TextFormat::none || (localization_text && loaded_text_lang() == lang)) return;
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format, ResultLoadTextHandler,
                                       lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang) {
    if (successfully) {
        localization_text = std::move(result);
        // Set through `localization_text`, since `result` is null after the move.
        localization_text->loaded_lang = lang;
        return;
    }
    // If the Ukrainian file is missing and the main language is English, the English texts are
    // loaded and marked as English, so a later request for Ukrainian tries its file again. A
    // failure of the main language itself starts nothing, which ends the chain.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    WEQDebugExtensions::Warning(WEQDebug::Localization, "Text file for " + EnumName(lang) + " not found !");
}

Language LocalizationManager::loaded_text_lang() {
    return localization_text ? localization_text->loaded_lang : Language::None;
}

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
    if (localization_text) return localization_text->Get(key, defValue);
    // Having no table is an error only where a text format is set; with `none`, the default is the
    // normal answer.
    if (WEQSettings::settings().locale_text_format != TextFormat::none) ReportEarly("get the string", key);
    return defValue;
}

std::string LocalizationManager::GetString(const std::string& key) {
    return GetString(key, LocalizationText::empty);
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
    if (format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot) return ".xml";
    return "";
}

void LocalizationManager::AddSound(const AudioClipPtr& clip, bool multilanguage) {
    // The null test comes first because the early report reads the clip's name.
    if (!clip) return WEQDebugExtensions::Error(WEQDebug::Localization, "You try to add the NULL AudioClip");
    if (!storage) return ReportEarly("add the AudioClip", clip->Name());
    // Clips added as `multilanguage` last until the next language's clips are taken in, since both
    // stores clear that map first.
    LocalizationStorage::AddSound(clip, multilanguage ? storage->language_sounds : storage->nonlanguage_sounds);
}

AudioClipPtr LocalizationManager::GetSound(const std::string& name) {
    AudioClipPtr clip;
    if (!storage) {
        ReportEarly("get the AudioClip", name);
    } else if (!storage->TryGetSoundLang(name, clip) && !storage->TryGetSoundNonLang(name, clip)) {
        // An empty name is a sound that a scene chose to leave out, not a hole in the content.
        Log::Write(name.empty() ? LogLevel::Error : LogLevel::MissingContent,
                   WEQDebugExtensions::GetTag(WEQDebug::Localization) + "Sound [" + name + "] not found!");
    }
    return clip;
}
