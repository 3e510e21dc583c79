#pragma once

// Bases and helpers for components that answer a tap on a piece of UI.

#include "engine/ui/pointer_event.h"

namespace engine {
class Button;
class RectTransform;
class Selectable;
class Toggle;
}  // namespace engine

/// Passes a tap on to Click, unless the control on the same object is switched off.
class PointerClickBase : public engine::Component, public engine::IPointerClick {
public:
    void Awake() override;
    void OnPointerClick(engine::PointerEvent& event) override;
    /// Null for a click made by code.
    virtual void Click(engine::PointerEvent* eventData = nullptr) = 0;

protected:
    engine::Ref<engine::Selectable> selectable;
};

namespace WEQ {

/// Hands taps to callbacks that code has set.
class PointerClickHandler : public PointerClickBase {
public:
    PointerClickHandler& OnClick(engine::Action<engine::PointerEvent*> action);
    void Click(engine::PointerEvent* eventData = nullptr) override { click(eventData); }

    engine::Event<engine::PointerEvent*> click;
};

}  // namespace WEQ

/// Readies the object of a control to be animated: about its centre, and also while the game is paused.
class AnimatedControl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

protected:
    bool center_pivot = true;
    engine::Ref<engine::RectTransform> rectTransform;
};

/// Answers the button on its object.
class ButtonClickHandler : public AnimatedControl {
public:
    void Awake() override;
    virtual void OnButtonClick() = 0;

protected:
    engine::Ref<engine::Button> button;
};

/// Answers the toggle on its object.
class ToggleButton : public AnimatedControl {
public:
    void Awake() override;
    virtual void OnValueChanged(bool val) = 0;
    void SetToggle(bool param);

protected:
    engine::Ref<engine::Toggle> toggle;
};

/// Clicks and buzzes at every tap, even while the game is paused.
class ButtonClickSound : public engine::Component, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override { Play(); }
    void Play();
};
