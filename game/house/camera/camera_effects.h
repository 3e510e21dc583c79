#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

/// Keeps level with another object, along x, y or both.
class FollowToCamera : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> _targetTransform;
    bool _horizontal = false;
    bool _vectical = false;
};

/// Washes the whole screen with a colour.
class FadeScreen : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Tween ShowFade(float duration);
    /// The picture goes at once; only its colour takes time, ready for the next show.
    engine::Tween HideFade(float duration);
    void ShowHideFade(float showDuration, float hideDuration);
    void ImageHandler(bool isOn);

private:
    engine::Ref<engine::Image> _screen;
    engine::Color _colorShow;
    engine::Color _colorHide = engine::Color::Clear();
};
