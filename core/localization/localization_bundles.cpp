/*
 * Loads voices and common sounds from asset bundles and switches the language only when its clips
 * have arrived. The constructor asks for the manifest; `InitMainManifest` then requests the common
 * bundle and the first language. From there each request runs from `InitLanguage` through
 * `TakeLanguageBundle` and `LoadAudioAsync` to `SetReadyLanguage`. Two fields drive it:
 * `target_lang` is what is wanted, `loaded_lang` what was last announced, and while they differ a
 * switch is under way or the clips have been freed.
 */
#include "core/localization/localization_bundles.h"

#include "core/bundles/bundles_manager.h"
#include "core/bundles/main_manifest.h"
#include "core/localization/localization_manager.h"
#include "core/runtime/debug.h"
#include "core/startup/awake_static.h"
#include "core/startup/settings.h"

using namespace engine;
using Languages::Language;

CORE_STARTUP(LocalizationBundlesStorage::Init);

namespace {

ManagedBundle& LanguageBundle() {
    return *BundlesManager::GetBundle(BundlesManager::localizedBundle);
}

void Complain(const std::string& message) {
    WEQDebugExtensions::Error(WEQDebug::Localization, message);
}

}  // namespace

/// Takes the clips out of one archive and into the store, as a loadable that the next scene change waits for.
class LocalizationBundles::LoadAudioAsync : public LoadableObject {
public:
    static void Load(LocalizationBundles& store, const AssetBundlePtr& bundle, bool localized) {
        const auto read = std::make_shared<LoadAudioAsync>(store, bundle, localized);
        read->LoadAsync();
        read->LoadForNextScene();
    }

    // The target language is noted and the clips are read here, at once. The coroutine only puts
    // off the hand-over by a frame, then compares the noted language with the one wanted by that
    // time.
    LoadAudioAsync(LocalizationBundles& store, const AssetBundlePtr& bundle, bool isLocalized)
        : LoadableObject("Clips of " + bundle->Name()),
          handler(&store),
          localized(isLocalized),
          _language(store.target_lang),
          _clips(bundle->LoadAllClips()) {}

    float progress() const override { return isDone() ? 1.f : 0.f; }

    Routine GetInstruction() override {
        co_await NextFrame();
        // The child may have picked yet another language meanwhile.
        if (handler && (!localized || handler->target_lang == _language)) BufferClips(_clips);
    }

private:
    void BufferClips(const std::vector<AudioClipPtr>& res) {
        if (res.empty()) {
            Complain(std::string(localized ? "Localized" : "Non-Localized") + " AssetBundle have no AudioClips");
        } else {
            Sounds& sounds = localized ? handler->language_sounds : handler->nonlanguage_sounds;
            // `AddSound` keeps the first clip of a name, so without clearing, the old language's
            // clip would win over the new one of the same name.
            sounds.clear();
            for (const AudioClipPtr& clip : res) AddSound(clip, sounds);
        }
        // Comes after the clips are stored, since listeners to the announcement may ask for a
        // sound at once. It is reached without clips too, so that the texts still load and labels
        // refresh.
        if (localized) handler->SetReadyLanguage(_language, true);
    }

    Ref<LocalizationBundles> handler;
    bool localized;
    Language _language;
    std::vector<AudioClipPtr> _clips;
};

LocalizationBundles::LocalizationBundles() {
    MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest});
}

void LocalizationBundles::InitMainManifest(ManifestPtr manifest) {
    BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)
        ->OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
        .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
        .LoadOnZeroScene();
    // Has to precede the choice below, because `DetectLanguage` and `GetOverrideLanguage` both ask
    // which languages are available.
    MainManifest::UpdateAvailableLanguagesList(manifest);
    const Language wanted = Languages::GetOverrideLanguage(Languages::DetectLanguage(false));
    // A device language numbered 0 reads as none at all, which would leave the game without voices.
    InitLanguage(wanted == Language::None ? Languages::GetMainLanguage() : wanted);
}

void LocalizationBundles::InitLanguage(Language required_lang) {
    if (required_lang == target_lang) return;
    // The earlier request is dropped before the shared bundle object is given another language.
    if (target_lang != Language::None) LanguageBundle().AbortLoad();

    const Language main = Languages::GetMainLanguage();
    const bool hasManifest = MainManifest::GetState() == MainManifest::State::Loaded;
    if (hasManifest && !Languages::IsAvailable(required_lang)) {
        // A language that is not on offer changes nothing when one is already in use: the target
        // goes back to it and no bundle is requested.
        if (loaded_lang != Language::None) return SetTarget(loaded_lang);
        // `GetMainLanguage` returns a language that is not on offer only when the list is empty,
        // so here there is nothing left to fall back to.
        if (required_lang == main) {
            return Complain("Initialization language are skipped because " + EnumName(main) + " bundles not found.");
        }
        required_lang = main;
    }
    SetTarget(required_lang);
    // Say English is loaded and Russian is on its way when English is chosen again: the load of
    // Russian has been aborted, the target is English once more, and its clips are still in
    // memory, so no request is needed.
    if (required_lang == loaded_lang) return;

    // Without a manifest the language is only a guess, and its absence no reason to ask for an update.
    const bool allow = hasManifest || required_lang == main;
    LanguageBundle()
        .SetTargetLang(required_lang)
        .OnNextLoad({this, &LocalizationBundles::TakeLanguageBundle})
        .AllowUpdateApp(allow)
        .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
        .LoadOnZeroScene();
}

void LocalizationBundles::SetTarget(Language lang) {
    // Set before the event, so that a listener calling `GetLoadedLang` gets the new target.
    target_lang = lang;
    OnTargetChanged(lang);
}

void LocalizationBundles::TakeLanguageBundle(AssetBundlePtr loaded_bundle) {
    if (loaded_bundle) return LoadAudioAsync::Load(*this, loaded_bundle, true);

    if (BundlesManager::settings()->debug_mode) {
        WEQDebugExtensions::Warning(WEQDebug::Localization, "InitLanguage failure - AssetBundle is null!");
    }
    // The fallbacks end after at most one more bundle. If Spanish fails at the first start and the
    // main language is English, English is requested; if that fails too, it is announced without
    // clips. That announcement is not saved, so the stored choice stays as it was.
    const Language main = Languages::GetMainLanguage();
    if (loaded_lang != Language::None) {
        // Back to what is heard, so that the failed language can be chosen again.
        InitLanguage(loaded_lang);
    } else if (target_lang == main) {
        SetReadyLanguage(main, false);
    } else {
        InitLanguage(main);
    }
}

void LocalizationBundles::InitNonLanguage(AssetBundlePtr loaded_bundle) {
    if (!loaded_bundle) return Complain("InitNonLanguage failure - AssetBundle is null!");
    LoadAudioAsync::Load(*this, loaded_bundle, false);
}

Language LocalizationBundles::GetLoadedLang() const {
    return target_lang != Language::None ? target_lang : Languages::DetectLanguage(true);
}

bool LocalizationBundles::IsLanguageReady() const {
    return loaded_lang != Language::None && target_lang == loaded_lang;
}

void LocalizationBundles::LanguageBundleFreeMemory() {
    // The map lets go of its clips before the bundle is unloaded. Resetting `loaded_lang` then
    // makes `IsLanguageReady` false.
    language_sounds.clear();
    LanguageBundle().Unload(true);
    loaded_lang = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
    return language == Language::None ? "" : LanguageBundle().path.Path(language);
}

void LocalizationBundlesStorage::Init() {
    AwakeStatic::Done(typeid(LocalizationBundlesStorage));
    // `InitLocalization::Init` tests the same setting the other way round, so just one of the two
    // installs a store.
    if (!WEQSettings::settings().asset_bundle_storage_enabled) return;
    // With `None` the manager calls the `InitLanguage` without arguments, which is empty here; the
    // constructor has already asked for the manifest.
    LocalizationManager::Initialize(std::make_shared<LocalizationBundles>(), Language::None);
}
