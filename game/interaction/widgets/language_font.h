#pragma once

#include <memory>

#include "core/localization/languages.h"
#include "engine/assets/resources.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

/// The typeface of each language: the resource "LanguageFonts".
class LocalizationFontsAsset : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;
    const std::shared_ptr<engine::Font>& EnglishFont() const { return m_EnglishFont; }
    const std::shared_ptr<engine::Font>& RussianFont() const { return m_RussianFont; }

private:
    std::shared_ptr<engine::Font> m_EnglishFont;
    std::shared_ptr<engine::Font> m_RussianFont;
};

/// Keeps a text in the typeface of the current language. Every language but Russian takes the English one.
class LangugeFont : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void SetFont(Languages::Language language);

private:
    std::shared_ptr<LocalizationFontsAsset> m_LocalizationFonts;
    engine::Ref<engine::Text> m_Text;
};
