/*
 * Labels put a translated text on the `Text` element of their object when enabled and again at
 * each language change; the subclass's `Translate` decides which key is looked up.
 */
#include "core/localization/language_text.h"

#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"
#include "engine/ui/text.h"

using namespace engine;
using WEQ::Localization::LanguageTextKey;

ENGINE_COMPONENT(WEQ::Localization::LanguageTextKey);
ENGINE_COMPONENT(LanguageText);

void LocalizedLabel::OnEnable() {
    // A disabled label hears no language event, so enabling it has to catch up first.
    Refresh();
    LocalizationManager::OnLanguageLoaded += {this, &LocalizedLabel::Refresh};
}

void LocalizedLabel::OnDisable() {
    LocalizationManager::OnLanguageLoaded -= {this, &LocalizedLabel::Refresh};
}

void LocalizedLabel::Refresh() {
    const Ref<Text> element = GetComponent<Text>();
    element->SetText(Translate(*element));
}

void LanguageTextKey::Describe(Fields& fields) {
    fields.Required("text_key", text_key);
    fields.Optional("defaultValue", defaultValue);
}

std::string LanguageTextKey::Translate(const Text& element) {
    // Kept before the first `SetText` overwrites the designed wording, so that a key missing in a
    // later language can still fall back to it.
    if (defaultValue.empty()) defaultValue = element.GetText();
    return LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Describe(Fields& fields) {
    fields.Optional("alias", alias);
}

std::string LanguageText::Translate(const Text&) {
    return LocalizationManager::GetString(EnumName(alias));
}
