#pragma once

#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

/// Hears where the banner is and how large, whenever that changes.
class BannerListener : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The size is in pixels, and zero while there is no banner; the anchor runs from 0 to 1 over the screen.
    virtual void BannerUpdated(engine::Vec2 /*size*/, engine::Vec2 /*anchor*/) {}

private:
    void Refresh();
};

/// Keeps a collider under the banner, so that touches there do not reach the game.
class BannerPannelCollider : public BannerListener {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

protected:
    void BannerUpdated(engine::Vec2 size, engine::Vec2 anchor) override;

private:
    /// As a share of the banner's height.
    float margin = 0.2f;
    engine::Ref<engine::BoxCollider> collider2d;
    engine::Ref<engine::Camera> mainCamera;
};

/// Shows or hides the banner until the end of the scene.
class SmallBannerManager : public engine::Component {
public:
    static void ShowBanner();
    static void DisableBanner();
    void Describe(engine::Fields& fields) override;

private:
    bool HideBannerOn_iOS = true;
    bool HideBannerOn_Android = false;
    bool HideBannerOnStart = true;
};
