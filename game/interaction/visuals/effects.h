#pragma once

// Small effects that draw the eye. Each is set up in content and runs by itself.

#include <array>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
}  // namespace engine
class UISceneSwitcherOnClick;

/// Slides a UI element in, again and again.
class SlideEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Slide();

    engine::Ref<engine::RectTransform> rectToMove;
    engine::Vec2 startAnchoredPosition{};
    engine::Vec2 endAnchoredPosition{};
    float startDelay = 0.f;
    float duration = 0.f;
    int loopDelay = 0;
};

/// Flashes a sprite grey when its scene button is pressed.
class SpriteColorEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Flash();

    engine::Ref<UISceneSwitcherOnClick> _sceneSwitcher;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Color _grayColor{0.5f, 0.5f, 0.5f, 1.f};
    float _effectDuration = 0.5f;
    float _transitionDuration = 0.2f;
    engine::Color originalColor;
    engine::Tween _flash;
};

/// A double heartbeat for a button, which goes on while the game is paused.
class PulsePauseManager : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Pulse();

    engine::Vec3 _scale{1.f};
    engine::Tween _pulse;
};

/// A curve laid out with four objects: its start, two controls and its end.
class BezierCurve : public engine::Component {
public:
    using Points = std::array<engine::Ref<engine::SceneObject>, 4>;

    void Describe(engine::Fields& fields) override;
    const Points& GetPoints() const { return m_points; }
    /// The end is not among the samples.
    std::vector<engine::Vec3> GetPath(int points) const;

    engine::Curve Curve;

private:
    Points m_points;
    /// For the editor, which draws the curve when the object is chosen.
    bool m_OnDrawGizmosSelected = true;
};
