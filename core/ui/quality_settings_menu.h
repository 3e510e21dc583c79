#pragma once

#include <string>

#include "core/ui/click_handlers.h"

namespace engine {
class Text;
}

namespace WEQ {

/// Steps the graphics quality. Each step is shown and stored, but only applied when the menu closes.
class QualitySettingsMenu : public engine::Component {
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int targetLevel() const { return _targetLevel; }
    void SetLevel(int level);
    virtual std::string GetLevelName(int level) const;
    void IncreaseLevel(engine::PointerEvent* eventData = nullptr);
    void DecreseLevel(engine::PointerEvent* eventData = nullptr);

private:
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::RectTransform> fillProgress;
    engine::Ref<PointerClickHandler> increaseLevel;
    engine::Ref<PointerClickHandler> decreaseLevel;
    int _targetLevel = 0;
    /// The highest level.
    int levelCount = 0;
};

}  // namespace WEQ
