#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// Base of the buttons that testers put on a screen. It listens to its button while it is enabled.
class DeveloperButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void OnPressed() = 0;

    engine::Ref<engine::Button> _button;
};

/// Ends the first-run tutorial at once.
class SkipTutorialButton : public DeveloperButton {
public:
    void SkipTutorial();

private:
    void OnPressed() override { SkipTutorial(); }
};

/// Logs how much furniture there is, how much of it is free, and how much can be bought.
class CountPremiumInteriorItems : public DeveloperButton {
public:
    void Count();

private:
    void OnPressed() override { Count(); }
};
