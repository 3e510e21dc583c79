#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Keeps the text element on its object in the current language.
class LocalizedLabel : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

protected:
    virtual std::string Translate(const engine::Text& element) = 0;
};

namespace WEQ::Localization {

/// Marks a field that holds a text key, for an authoring tool; at run time it is plain text.
using LocalizedTextKeyAttribute = std::string;

/// Shows the text of a key, or the text that the element was designed with when the key has none.
class LanguageTextKey : public LocalizedLabel {
public:
    void Describe(engine::Fields& fields) override;

    LocalizedTextKeyAttribute text_key;
    std::string defaultValue;

protected:
    std::string Translate(const engine::Text& element) override;
};

}  // namespace WEQ::Localization

/// The older form of `LanguageTextKey`, with a fixed list of keys.
class LanguageText : public LocalizedLabel {
public:
    ENGINE_NESTED_ENUM(AliasNames, play_btn);

    void Describe(engine::Fields& fields) override;

    AliasNames alias = AliasNames::play_btn;

protected:
    std::string Translate(const engine::Text& element) override;
};
