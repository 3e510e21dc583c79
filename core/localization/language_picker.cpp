/*
 * Runs the language choice from flag to saved selection. LangButton indexes its sprites by
 * language name, shows the current one and can build a list of toggles from them. Switching a
 * LangToggle on passes its language to Languages::SetLanguage, and the button redraws when
 * LocalizationManager reports that a language has loaded. SlidingPanel moves the list in and out
 * and uses the toggles' languages to scroll to the current one. Icons have to be parsed before a
 * flag is looked up, and a toggle needs its language before it wakes.
 */
#include "core/localization/language_picker.h"

#include "core/localization/localization_bundles.h"
#include "core/localization/localization_manager.h"
#include "core/runtime/do_smooth_instruction.h"
#include "core/runtime/next_frame_call.h"
#include "core/runtime/utils.h"
#include "core/startup/settings.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

using namespace engine;
using Languages::Language;

ENGINE_COMPONENT(WEQ::Localization::LangButton);
ENGINE_COMPONENT(WEQ::Localization::LangToggle);
ENGINE_COMPONENT(WEQ::Localization::SlidingPanel);

namespace WEQ::Localization {

// A language without a case here falls to the default and shows its enum name, so a new one works
// before it has a label.
std::string LangButton::GetLangText(Language lang) {
    switch (lang) {
        case Language::Belarusian:
            return "Мова: Беларуская";
        case Language::Catalan:
            return "Idioma: català";
        case Language::Chinese:
            return "语言中文";
        case Language::Czech:
            return "Jazyk: čeština";
        case Language::Danish:
            return "Sprog: dansk";
        case Language::Dutch:
            return "Taal: Nederlands";
        case Language::Finnish:
            return "Suomalainen";
        case Language::French:
            return "Langue: Française";
        case Language::German:
            return "Sprache: Deutsche";
        case Language::Greek:
            return "ελληνική γλώσσα";
        case Language::Indonesian:
            return "Bahasa: Indonesia";
        case Language::Italian:
            return "lingua italiana";
        case Language::Japanese:
            return "日本語";
        case Language::Korean:
            return "언어 한국어";
        case Language::Norwegian:
            return "Norsk språk";
        case Language::Polish:
            return "Język: Polski";
        case Language::Portuguese:
            return "Idioma: Portugues";
        case Language::Romanian:
            return "limba română";
        case Language::Russian:
            return "Язык: Русский";
        case Language::Spanish:
            return "Lengua: Española";
        case Language::Turkish:
            return "Dil Türkçe";
        case Language::Ukrainian:
            return "Мова: Українська";
        case Language::Vietnamese:
            return "Tiếng việt";
        case Language::Hindi:
            return "भाषा हिंदी";
        default:
            return "Language: " + EnumName(lang);
    }
}

void LangButton::Describe(Fields& fields) {
    fields.Optional("lang_array", lang_array);
    fields.Optional("parentSettings", parentSettings);
    fields.Optional("toggles_parrent", toggles_parrent);
    fields.Optional("toggle_prefab", toggle_prefab);
    fields.Optional("language_text", language_text);
    fields.Method("SpawnAllToggles", this, &LangButton::SpawnToggles);
}

// The image and the icon index have to be ready before OnEnable, which draws the current flag with
// both.
void LangButton::Awake() {
    if (WEQSettings::settings().available_languages.size() <= 1 && parentSettings) parentSettings->SetActive(false);
    img = GetComponent<Image>();
    ParseIcons();
}

void LangButton::OnEnable() {
    // Drawn at once, since a language loaded while the button was disabled was not heard.
    SetSprite(Languages::GetLanguage());
    LocalizationManager::OnLanguageLoaded += {this, &LangButton::SetSprite};
}

void LangButton::OnDisable() {
    LocalizationManager::OnLanguageLoaded -= {this, &LangButton::SetSprite};
}

// Keeps positions in lang_array, not sprites, so the index must be parsed again whenever that
// array changes. For German, an empty slot and French it holds German at 0 and French at 2. If two
// sprites carry the same name, the later one wins.
void LangButton::ParseIcons() {
    lang_icons.clear();
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        if (!lang_array[i]) continue;
        const std::string name = lang_array[i]->Name();
        const auto lang = Utils::ToEnum<Language>(name);
        if (lang != Language::None)
            lang_icons[lang] = i;
        else
            WEQDebugExtensions::Error(WEQDebug::Localization, "Icon Key should be language name, but is: " + name);
    }
}

// Without an icon for the language the old flag stays, but the label still changes.
void LangButton::SetSprite(Language lang) {
    if (const auto sprite = GetLangSprite(lang)) img->SetSprite(sprite);
    if (language_text) language_text->SetText(GetLangText(lang));
}

std::shared_ptr<Sprite> LangButton::GetLangSprite(Language lang) const {
    if (const auto icon = lang_icons.find(lang); icon != lang_icons.end()) return lang_array[icon->second];
    WEQDebugExtensions::Error(WEQDebug::Localization, "Language icon not found for name: " + EnumName(lang));
    return nullptr;
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_prefab) return;
    // Covers a call made before Awake has filled the index.
    if (lang_icons.empty()) ParseIcons();
    // Goes from last to first, because each removal shortens the list: with three children it
    // takes 2, 1, 0, and no remaining child changes its index.
    for (int i = toggles_parrent->ChildCount(); i-- > 0;) DestroyImmediate(toggles_parrent->Child(i));

    // A toggle must not wake before it knows its language.
    const bool wasActive = toggles_parrent->IsActiveSelf();
    toggles_parrent->SetActive(false);
    // The map sets the order of the toggles: by enum value, not by place in lang_array.
    for (const auto& [lang, icon] : lang_icons) {
        const Ref<SceneObject> copy = Instantiate(toggle_prefab, toggles_parrent);
        copy->SetName(EnumName(lang));
        copy->SetLocalScale(Vec3(1.f));
        const Ref<Toggle> toggle = copy->GetComponent<Toggle>();
        if (!toggle) continue;
        if (const auto flag = toggle->TargetGraphic().As<Image>()) flag->SetSprite(lang_array[icon]);
        if (const auto choice = copy->GetComponent<LangToggle>()) choice->lang = lang;
        if (const auto group = toggles_parrent->GetComponent<ToggleGroup>()) toggle->SetGroup(group);
    }
    // If the parent was active, the toggles wake here, with language, flag and group already set.
    toggles_parrent->SetActive(wasActive);
}

void LangToggle::Describe(Fields& fields) {
    fields.Optional("lang", lang);
}

void LangToggle::Awake() {
    if (!Languages::IsAvailable(lang)) return Owner()->SetActive(false);
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    // Marked before the handler is attached, so showing the current language does not choose it
    // again.
    if (lang == Languages::GetLanguage()) toggle->SetIsOn(true);
    toggle->onValueChanged += {this, &LangToggle::OnValueChanged};
    // When a download fails the mark goes back too, as a marked flag cannot be tapped again.
    if (const auto store = std::dynamic_pointer_cast<LocalizationBundles>(LocalizationManager::storage)) {
        store->OnTargetChanged += {this, [this, toggle](Language target) {
                                       // Set without a notice, as OnValueChanged would otherwise
                                       // call SetLanguage in the middle of the change that is
                                       // being reported.
                                       if (target == lang) toggle->SetIsOnWithoutNotify(true);
                                   }};
    }
}

// Switching off is ignored: when the mark moves from one flag to another, the newly marked one
// makes the choice.
void LangToggle::OnValueChanged(bool enabled) {
    if (enabled) Languages::SetLanguage(lang);
}

void SlidingPanel::Describe(Fields& fields) {
    fields.Optional("default_hidden", default_hidden);
    fields.Optional("Rotator", Rotator);
    fields.Optional("scroller", scroller);
    fields.Optional("slide_direction", slide_direction);
    fields.Optional("sliderDeuration", sliderDeuration);
    fields.Method("ShowMenu", this, &SlidingPanel::ShowMenu);
}

void SlidingPanel::Awake() {
    Slider = RectTransform::Of(Owner());
    if (!scroller) scroller = GetComponentInChildren<ScrollView>();
}

// Collects the toggles once, so after SpawnToggles has rebuilt the list this must run again before
// the panel can scroll to the new ones. A panel that is hidden by default is put at the local
// origin; otherwise it stays where it was laid out.
void SlidingPanel::Init() {
    if (scroller)
        children = scroller->content->GetComponentsInChildren<LangToggle>();
    else
        WEQDebugExtensions::Warning(WEQDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
    if (Rotator) Rotator->Owner()->SetLocalEulerAngles({});
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden) Owner()->SetLocalPosition({GetSlidingTarget(false, Slider), 0.f});
}

void SlidingPanel::ShowMenu() {
    constexpr float kHalfTurn = 180.f;
    // The old routines have to end first, or two of them would set the same position with opposite
    // targets.
    if (isMoving) StopAllRoutines();
    sliderShown = !sliderShown;
    if (sliderShown && scroller) QueueScrollToLanguage();
    isMoving = true;

    const Callback stop{this, &SlidingPanel::OnStopMove};
    if (Rotator) {
        const Ref<SceneObject> arrow = Rotator->Owner();
        // An angle a hair below zero reads as a whole turn.
        const float angle = std::abs(DeltaAngle(0.f, arrow->LocalEulerAngles().z));
        const Action<float> turn{arrow, [arrow](float degrees) { arrow->SetLocalEulerAngles({0.f, 0.f, degrees}); }};
        StartRoutine(
            DoSmoothInstruction(angle, sliderShown ? kHalfTurn : 0.f, sliderDeuration, turn).OnComplete(stop).Run());
    }
    // The slide starts from the present position, not from an end, so a panel turned back halfway
    // does not jump. It still takes the full sliderDeuration for the shorter way.
    const Vec3 target(GetSlidingTarget(sliderShown, Slider), 0.f);
    const Action<Vec3> move{Owner(), &SceneObject::SetLocalPosition};
    StartRoutine(DoSmoothInstruction(Owner()->LocalPosition(), target, sliderDeuration, move).OnComplete(stop).Run());
}

void SlidingPanel::QueueScrollToLanguage() {
    const auto current = std::ranges::find_if(
        children, [](const Ref<LangToggle>& child) { return child && child->lang == Languages::GetLanguage(); });
    // A current language that has no toggle leaves the scroll position as it is.
    if (current == children.end()) return;
    const float pos = GetScrollPos(static_cast<int>(current - children.begin()));
    NextFrameCall::Add({this, [this, pos] { ScrollToActive(pos); }});
}

// With a size of 300 by 200 and a direction of (0, -1) the open panel stands at (0, -200); the
// hidden one stands at zero.
Vec2 SlidingPanel::GetSlidingTarget(bool show, Ref<RectTransform> t) const {
    return show ? t->Size() * slide_direction : Vec2();
}

// Spreads the entries evenly from 0 to 1: of five, the third has index 2 and gives 2 / 4 = 0.5.
// Fewer than two entries would divide by zero or less, so they get a fixed 1.
float SlidingPanel::GetScrollPos(int active_item) const {
    return children.size() < 2 ? 1.f : static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

// The vertical position counts from the opposite end: the first entry, with pos 0, needs 1
// vertically but 0 horizontally.
void SlidingPanel::ScrollToActive(float pos) {
    if (scroller->vertical) scroller->SetVerticalNormalizedPosition(1.f - pos);
    if (scroller->horizontal) scroller->SetHorizontalNormalizedPosition(pos);
}

}  // namespace WEQ::Localization
