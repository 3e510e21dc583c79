#pragma once

#include "engine/tween/tween.h"
#include "game/flow/progress/saved_progress.h"

namespace engine {
class SpriteRenderer;
}

/// Marks what sits on a scene's camera, for `ICameraProvider::GetCameraComponent`.
class ICameraComponent {
public:
    virtual ~ICameraComponent() = default;
};

/// Glides the camera sideways to a point.
class CameraMover : public engine::Component, public ICameraComponent {
public:
    void MoveTo(engine::Vec3 point, float duration);

private:
    engine::Tween _moveTween;
};

/// Puts the camera of a floor of the player's house back where the child left it.
class CameraPositionSave : public engine::Component, public ISavedProgress {
public:
    void LoadProgress(Progress& progress) override;
    void UpdateProgress(Progress& progress) override;
};

/// Zooms its camera to a picture.
class CameraFitSprite : public engine::Component {
public:
    /// `Full` covers the screen with the picture, which then overflows one way.
    ENGINE_NESTED_ENUM(FitType, Full, Horizontal, Vertical);

    void Describe(engine::Fields& fields) override;
    void Awake() override { Fit(); }
    void SetSprite(engine::Ref<engine::SpriteRenderer> sprite);

private:
    void Fit();

    engine::Ref<engine::SpriteRenderer> m_Sprite;
    FitType m_FitType = FitType::Full;
    bool _alignCameraPosition = false;
};
