/*
 * Keeps clips in two maps by lower-case name and carries out the last step of a language change
 * for every store. The packaged store fills its common sounds when constructed, then loads a
 * language's folder within the call to `InitLanguage`. Both this store and the bundle store finish
 * in `SetReadyLanguage`, which records the language, asks for its texts and raises the shared
 * event.
 */
#include "core/localization/localization_storage.h"

#include "core/localization/localization_manager.h"
#include "core/runtime/debug.h"
#include "core/startup/awake_static.h"
#include "core/startup/settings.h"
#include "engine/base/text.h"

using namespace engine;
using Languages::Language;

CORE_STARTUP(InitLocalization::Init);

namespace {

bool Find(const LocalizationStorage::Sounds& sounds, const std::string& name, AudioClipPtr& clip) {
    const auto found = sounds.find(ToLower(name));
    // A miss sets `clip` to null, so nothing is left over from an earlier lookup. The name is
    // lowered as in `AddSound`, which lets "Click" find a clip stored as "click".
    clip = found == sounds.end() ? nullptr : found->second;
    return clip != nullptr;
}

}  // namespace

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, AudioClipPtr& clip) const {
    return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name, AudioClipPtr& clip) const {
    return Find(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(const AudioClipPtr& clip, Sounds& list) {
    // `emplace` does not overwrite, so whoever wants to replace clips has to clear the map first.
    // The clip must not be null, as its name is read here.
    if (list.emplace(ToLower(clip->Name()), clip).second) return;
    WEQDebugExtensions::Error(WEQDebug::Localization, "Can't add sound [" + clip->Name() + "]: the name is taken");
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Recorded before the event, so that listeners asking for the loaded language get the new one.
    // `None` is recorded too, but neither loads texts nor announces anything.
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded.Invoke(lang);
}

LocalizationResources::LocalizationResources() {
    for (const AudioClipPtr& clip : AudioClip::LoadAll(nonlanguage_path)) AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() {
    InitLanguage(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Language required_lang) {
    if (required_lang == loaded_lang) return;
    if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
    WEQDebugExtensions::Error(WEQDebug::Localization,
                              "Language are not available for project " + EnumName(required_lang));
    // The event is raised again for the language that stays in use, without saving it. If none was
    // loaded yet, `loaded_lang` is `None` and nothing is raised.
    SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
    // The folder is named after the enumerator, such as `Sounds/MultiLanguage/Russian/`, so
    // renaming one means renaming the other.
    const std::string folder = multilanguage_path + EnumName(required_lang) + "/";
    WEQDebugExtensions::Log(WEQDebug::Localization, "Initialization resources for " + EnumName(required_lang));
    // Emptied first, because clips of two languages may share names and the earlier one would
    // stay.
    language_sounds.clear();
    for (const AudioClipPtr& clip : AudioClip::LoadAll(folder)) AddSound(clip, language_sounds);
    AudioClip::PreferFolder(folder);
    // Last, when the clips are in place; a folder without clips still makes the language ready.
    SetReadyLanguage(required_lang, true);
}

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    // The bundle store takes over when this setting is on.
    if (WEQSettings::settings().asset_bundle_storage_enabled) return;
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Language::None);
}
