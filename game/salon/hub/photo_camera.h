#pragma once

#include "game/salon/hub/tap_props.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

/// Takes a picture of the photo corner and prints it. The last one is also kept as a file.
class Photocamera : public ClickActionNonDrag {
public:
    void Describe(engine::Fields& fields) override;

    void MakePhoto();
    void CaptureScreenShot(engine::Ref<engine::SpriteRenderer> renderer);

private:
    void ClickAction() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Camera> _renderCamera;
    /// Its size in pixels sets the photo's.
    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<ObjectPool> _objectPool;
};

/// Beside the photo camera's animator, for the events of taking a picture.
class PhotoCameraAnimatorEvent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnFlash();
    void OnAnimationEnd();

private:
    engine::Ref<Photocamera> _photocamera;
    engine::Ref<engine::ParticleSystem> _particleSystemStars;
};

/// For developers: photographs the backdrop on its own object, at a size that follows the screen's.
class ScreenshotCamera : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CaptureTerrainScreenShots();

private:
    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::SpriteRenderer> _photo;
};

/// For developers: what is left, in a player's build, of a capture tool.
class SimpleDebugScreenshotCamera : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CaptureScreenshot();
    /// Gives the screen back to the camera that had it.
    void RestoreCamera(engine::Ref<engine::Camera> previous);

private:
    engine::Ref<engine::Camera> _renderCamera;
};
