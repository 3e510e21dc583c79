#pragma once

// The fairy's spells, and the ways they show.

#include <vector>

#include "engine/tween/tween.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

/// One spell on its way from the wand. Whatever it meets stops it.
class FireflyShoot : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

    void PlayParticle();
    /// It hits nothing more, and hides once its sparks have died down.
    void StopParticle();

    engine::Tween FlyTween;

private:
    engine::Ref<engine::ParticleSystem> m_Particle;
    engine::Ref<engine::Collider> m_Collider;
    engine::Tween m_HideCall;
};

/// The burst where a spell lands, in a different colour each time.
class MagicParticle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Play();

private:
    std::vector<engine::Color> m_ColorVariants;
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
};

/// A bar of magic that drains when some is spent and then fills again by itself.
class MagicProgressBar : public engine::Component {
public:
    static inline engine::Ref<MagicProgressBar> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Slides to that height, full.
    void Show(float y);
    void Hide();
    void LoseProgress(float value, float duration);
    void StartAddProgress();
    void StopAddProgress() { m_Refill.Stop(); }

    /// From 0 to 1.
    float Progress = 0.f;

private:
    engine::Routine Refill();

    engine::Ref<engine::Image> m_ProgressImage;
    float m_ProgressAddSpeed = 1.f;

    engine::Ref<engine::RectTransform> m_Transform;
    engine::Vec2 m_StartPosition{};
    engine::RoutineHandle m_Refill;
    engine::Tween m_Drain;
};
