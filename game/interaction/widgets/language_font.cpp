/*
 * Keeps a text's font in step with the language, by listening for language changes while enabled
 * and applying the current language once at the start.
 */
#include "game/interaction/widgets/language_font.h"

#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/font.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_DATA(LocalizationFontsAsset);
ENGINE_COMPONENT(LangugeFont);

void LocalizationFontsAsset::Describe(Fields& fields) {
    fields.Required("m_EnglishFont", m_EnglishFont);
    fields.Required("m_RussianFont", m_RussianFont);
}

void LangugeFont::Describe(Fields& fields) {
    fields.Optional("m_LocalizationFonts", m_LocalizationFonts);
    fields.Optional("m_Text", m_Text);
}

void LangugeFont::OnEnable() {
    LocalizationManager::OnLanguageLoaded += {this, &LangugeFont::SetFont};
}

void LangugeFont::Start() {
    // The subscription reports only later loads, so the language already in use has to be applied
    // here.
    SetFont(LocalizationManager::GetLanguage());
}

void LangugeFont::OnDisable() {
    LocalizationManager::OnLanguageLoaded -= {this, &LangugeFont::SetFont};
}

void LangugeFont::SetFont(Languages::Language language) {
    // Both references are looked up on first use and then kept, so this works whether `Start` or
    // the event calls it first.
    if (!m_Text) m_Text = GetComponent<Text>();
    if (!m_LocalizationFonts) m_LocalizationFonts = Resources::Load<LocalizationFontsAsset>("LanguageFonts");
    // Languages other than Russian get the English font.
    m_Text->style.font = language == Languages::Language::Russian ? m_LocalizationFonts->RussianFont()
                                                                  : m_LocalizationFonts->EnglishFont();
}
