#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
struct Gesture;
class ParticleSystem;
}  // namespace engine

/// A tray that slides in from the side with one tool on it.
class TrayController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void ShowTray(bool show, bool useTween);
    /// The same by the tray's animator, whatever the second argument.
    void ShowAnimationTray(bool show, bool useAnimator);
    void ShowInstrument(int index);
    void HideAllInstruments();
    void PlayTrayShine();
    engine::Ref<engine::SceneObject> GetTargetInstrument(int index) const { return instruments.at(index); }

private:
    std::vector<engine::Ref<engine::SceneObject>> instruments;
    engine::Ref<engine::ParticleSystem> trayParticle;
    float showPos = 0.f, hidePos = 0.f;
    engine::Ref<engine::Animator> trayAnimator;
    bool trayShowed = false;
};

/// What both sponges do: hear the finger, follow it once taken up, and glide home when let go.
class SpongeBase : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SetCanUse(bool value) { canUse = value; }

protected:
    virtual void OnTouchStart(const engine::Gesture& gesture) = 0;
    virtual void OnTouchHeld(const engine::Gesture& gesture);
    virtual void OnTouchUp() = 0;
    void RememberHome();
    void GoHome();

    bool canUse = false;

private:
    engine::Vec3 startPos{}, startScale{1.f};
};

/// A sponge that jumps to the finger wherever it comes down.
class Sponge : public SpongeBase {
public:
    static inline engine::Event<> startDrag;

    void Start() override { RememberHome(); }

protected:
    void OnTouchStart(const engine::Gesture& gesture) override;
    void OnTouchHeld(const engine::Gesture& gesture) override;
    void OnTouchUp() override;
};
