#pragma once

// The language choice of the settings panel: a flag, and a list of flags that slides out beside it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/settings_types.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace WEQ::Localization {

/// Shows the flag and the name of the current language. Each flag's sprite is named after its language.
class LangButton : public engine::Component {
public:
    /// The language's label, in that language.
    static std::string GetLangText(Languages::Language lang);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ParseIcons();
    void SetSprite(Languages::Language lang);
    std::shared_ptr<engine::Sprite> GetLangSprite(Languages::Language lang) const;
    engine::Ref<engine::Image> GetButtonImage() const { return img; }
    /// Makes the list anew, with a toggle for each flag.
    void SpawnToggles();

private:
    std::vector<std::shared_ptr<engine::Sprite>> lang_array;
    /// Hidden when there is nothing to choose.
    engine::Ref<engine::SceneObject> parentSettings;
    engine::Ref<engine::SceneObject> toggles_parrent;
    engine::Ref<engine::SceneObject> toggle_prefab;
    engine::Ref<engine::Text> language_text;
    std::map<Languages::Language, std::size_t> lang_icons;
    engine::Ref<engine::Image> img;
};

/// Chooses its language when its toggle is switched on. Hides itself if the game does not offer that language.
class LangToggle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnValueChanged(bool enabled);

    Languages::Language lang{};
};

/// Slides by its own size out of its hiding place at the local origin, scrolled to the current language.
class SlidingPanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override { Init(); }

    virtual void Init();
    /// Opens or closes it; a slide under way turns back.
    void ShowMenu();
    engine::Vec2 GetSlidingTarget(bool show, engine::Ref<engine::RectTransform> t) const;
    float GetScrollPos(int active_item) const;
    void ScrollToActive(float pos);
    void OnStopMove() { isMoving = false; }

private:
    void QueueScrollToLanguage();

    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    engine::Ref<engine::RectTransform> Slider;
    /// An arrow that turns round while the panel is out.
    engine::Ref<engine::RectTransform> Rotator;
    engine::Ref<engine::ScrollView> scroller;
    /// In the panel's own size: y = 1 slides up, y = -1 down.
    engine::Vec2 slide_direction{};
    float sliderDeuration = 0.5f;
    std::vector<engine::Ref<LangToggle>> children;
};

}  // namespace WEQ::Localization
