#pragma once

#include "core/ui/dialogue_panel.h"
#include "engine/input/input.h"

namespace WEQ {

/// Is open while the game is paused. The back key pauses and resumes, and so a scene with one needs no other use for
/// it.
class PausePanel : public DialoguePanel {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    /// Also keeps the screen awake while open.
    void ShowPannel(bool param, bool use_tween = true) override;
    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

protected:
    void OnBlockerClick() override;

private:
    static constexpr int kNotRead = -10;

    void OnPause(bool pause);
    void OnKey(engine::Key key);

    bool show_on_esc = true;
    bool ignore_application_pause = true;
    int defaultSleepTimeout = kNotRead;
};

}  // namespace WEQ

/// Pauses, or with `pause` off resumes.
class PauseButton : public ButtonClickHandler {
public:
    void Describe(engine::Fields& fields) override;
    void OnButtonClick() override;

private:
    bool pause = false;
};

class PauseToggleButton : public ButtonClickHandler {
public:
    void OnButtonClick() override;
};
