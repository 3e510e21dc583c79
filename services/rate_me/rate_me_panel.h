#pragma once

// The pieces of the rate-me dialogue. They only raise events; RateMeModule decides.

#include <string>

#include "core/ui/ordered_views.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

/// The dialogue's backdrop: it dims the game and asks the question aloud.
class PanelScript : public engine::Component, public IOrderedView {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnVisibilityChanged(bool visible) override;

private:
    int order = 0;
    engine::Ref<engine::Image> background;
};

/// Pressing a star lights it and those to its left.
class StarScript : public engine::Component, public engine::IPointerDown {
public:
    static inline engine::Event<bool /*positive*/, float /*x*/> OnStarClicked;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    virtual void SetActive(bool lit);

protected:
    /// This star counts as a high rating.
    bool positive = false;
    engine::Ref<engine::Image> starImage;

private:
    void OnAnyStarClicked(bool isPositive, float x);
};

/// Wakes up once a star has been chosen.
class RateButtonScript : public engine::Component, public engine::IPointerClick {
public:
    static inline engine::Event<> OnRateClicked;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void SetReady(bool ready);
    void OnStarChosen() { SetReady(true); }

    /// Pressing counts as a high rating, stars or no stars.
    bool ignoreStars = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> btn;
};

class CloseButton : public engine::Component, public engine::IPointerClick {
public:
    static inline engine::Event<> OnClose;
    void OnPointerClick(engine::PointerEvent& event) override;
};

/// Shows the question in the current language.
class TextScript : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

private:
    std::string localizationKey = "weq_rateme_dialogue";
};
