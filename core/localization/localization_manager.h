#pragma once

#include <memory>
#include <string>

#include "core/localization/languages.h"
#include "engine/audio/audio_clip.h"

class LocalizationStorage;
struct LocalizationText;

/// Texts and sounds in the current language, wherever they are stored.
class LocalizationManager {
public:
    static constexpr const char* earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
        "scene.";

    static inline SafeEvent<Languages::Language>& OnLanguageLoaded = Languages::OnLangChange;
    /// Null until start-up has installed one.
    static inline std::shared_ptr<LocalizationStorage> storage;
    /// Null until a text file has been loaded.
    static inline std::shared_ptr<LocalizationText> localization_text;

    /// With `None`, the store chooses the language.
    static void Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Languages::Language target);
    static void SetLanguage(Languages::Language lang);
    static Languages::Language GetLanguage();

    static void InitLanguageText(Languages::Language lang);
    static void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                      Languages::Language lang);
    static Languages::Language loaded_text_lang();
    static std::string GetString(const std::string& key, const std::string& defValue);
    static std::string GetString(const std::string& key);
    static std::string FileExtension(TextFormat format);

    static void AddSound(const engine::AudioClipPtr& clip, bool multilanguage);
    /// Ignores case; the language's own clip wins. Null, and reported as missing content, when there is none.
    static engine::AudioClipPtr GetSound(const std::string& name);
};
