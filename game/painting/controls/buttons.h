#pragma once

#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

/// The anchored heights of a button at the top of the screen, in view and out of it.
inline constexpr float kTopButtonShownY = -43.f;
inline constexpr float kTopButtonHiddenY = 200.f;

/// Wobbles its button when the child has touched nothing for a while, and can slide it into view.
class ButtonShaker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnDisable() override;

    /// Slides to an anchored height: after `delayToShow`, or now.
    void StartShow(float y);
    void Show(float y);
    void StopDelayShow() { _showDelay.Stop(); }

    void StartShake();
    void StopShake();
    void PlayDelayStartIfInaction();
    void StopDelayStartIfInaction() { _inactionDelay.Stop(); }
    /// The child has touched the screen.
    void OnAction();

private:
    engine::Routine Shake();

    float cycleRepeatInterval = 3.f, delayIfInaction = 10.f, delayToShow = 0.f, shakeProcessDuartion = 1.f;
    engine::RoutineHandle _shaking, _showDelay, _inactionDelay;
    engine::Tween _wobble;
};

/// Slides the button that ends a painting screen in and out.
class FinalCanvasController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ShowButton(bool show);

private:
    engine::Ref<engine::RectTransform> finalButton;
    float duration = 1.f;
};
