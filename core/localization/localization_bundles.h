#pragma once

#include "core/localization/localization_storage.h"
#include "engine/net/asset_bundle.h"

/// The store whose sounds come from two bundles: one for each language, and one for all. A language is announced
/// when its clips are in memory; until then the old one's stay in use.
class LocalizationBundles : public LocalizationStorage {
public:
    LocalizationBundles();

    /// Nothing to do: the store starts itself once the manifest is known.
    void InitLanguage() override {}
    void InitLanguage(Languages::Language required_lang) override;
    /// Already the new language while that is still loading.
    Languages::Language GetLoadedLang() const override;
    bool IsLanguageReady() const override;

    void LanguageBundleFreeMemory();
    static std::string GetLangBundlePath(Languages::Language language);

    /// Raised with the language that the store sets out to load.
    engine::Event<Languages::Language> OnTargetChanged;

private:
    class LoadAudioAsync;

    void InitMainManifest(engine::ManifestPtr manifest);
    void TakeLanguageBundle(engine::AssetBundlePtr loaded_bundle);
    void InitNonLanguage(engine::AssetBundlePtr loaded_bundle);
    void SetTarget(Languages::Language lang);

    Languages::Language target_lang = Languages::Language::None;
};

class LocalizationBundlesStorage {
public:
    /// At start-up, installs the bundle store if bundles are switched on.
    static void Init();
};
