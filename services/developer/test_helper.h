#pragma once

#include <string>

#include "services/developer/hidden_information.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// The testers' overlay: a movable button with the frame rate, which opens on the scene's statistics and a slider for
/// the speed of time, and a list of the errors logged since it was switched on.
class HiddenInformation::TestHelper : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void BuildOverlay();
    void OnLogMessage(engine::LogLevel level, std::string_view text);
    void OnAdvertVisible(bool visible) { interShownCount += visible ? 1 : 0; }
    void OnScaleChanged(float halves);
    void UpdateStatistics();
    void ShowState() const;
    void OpenErrorLog();

    /// Letters in a line of the error log, for guessing its height.
    std::size_t maxLogLineCount = 55;
    bool open_ = true;
    std::string errorsList;
    int errorsCount = 0;
    std::size_t additionalLine = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    float nextUpdateTime = 0.f;
    std::string totalSystemInfo;
    bool firstChange = true;
    int _logListener = 0;

    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::SceneObject> _errorButtons;
    engine::Ref<engine::Text> _buttonLabel, _systemInfo, _scaleLabel, _errorsLabel;
    engine::Ref<engine::Slider> _scaleSlider;
};
