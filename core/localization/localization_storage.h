#pragma once

#include <string>
#include <unordered_map>

#include "core/localization/languages.h"
#include "engine/audio/audio_clip.h"

/// Holds the sounds of the loaded language, and those that are the same in every language.
class LocalizationStorage : public virtual engine::Object {
public:
    /// By lower-case name.
    using Sounds = std::unordered_map<std::string, engine::AudioClipPtr>;

    static inline SafeEvent<Languages::Language>& OnLanguageLoaded = Languages::OnLangChange;

    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Languages::Language required_lang) = 0;
    virtual Languages::Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Languages::Language::None; }
    virtual bool TryGetSoundLang(const std::string& name, engine::AudioClipPtr& clip) const;
    /// While there are no such sounds at all, it succeeds without a clip: they may still be on their way.
    virtual bool TryGetSoundNonLang(const std::string& name, engine::AudioClipPtr& clip) const;

    /// Of two clips with one name, the first stays.
    static void AddSound(const engine::AudioClipPtr& clip, Sounds& list);
    /// Announces the language, and starts loading its texts.
    void SetReadyLanguage(Languages::Language lang, bool save);

    Sounds language_sounds;
    Sounds nonlanguage_sounds;
    Languages::Language loaded_lang = Languages::Language::None;
};

/// The store whose sounds are packaged with the game.
class LocalizationResources : public LocalizationStorage {
public:
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();
    void InitLanguage() override;
    void InitLanguage(Languages::Language required_lang) override;

private:
    void InitLanguageSounds(Languages::Language required_lang);
};

class InitLocalization {
public:
    /// At start-up, installs the packaged store unless sounds come from bundles.
    static void Init();
};
