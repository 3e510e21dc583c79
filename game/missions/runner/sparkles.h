#pragma once

// The sparkles that spray from the runner. Unlike the engine's particles each is an object, so it can be tapped.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class SpriteRenderer;
}

/// One sparkle: it flies the way it is turned, shrinks and is gone. A tap on it is a point.
class Particles : public engine::Component, public engine::IColliderPress {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { m_Parent = Owner()->Parent(); }
    void Update() override;
    void OnColliderDown() override;

    void Activate(float lifetime);
    void Deactivate();
    const std::string& SoundFX() const { return m_SoundFX; }

private:
    engine::Routine Live();

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    std::vector<engine::SpritePtr> m_Sprites;
    std::string m_SoundFX;

    bool m_IsActive = false;
    engine::Vec3 m_TargetMove{};
    engine::Ref<engine::SceneObject> m_Parent;
    float m_Speed = 1.f;
    float m_Lifetime = 1.5f;
    engine::RoutineHandle m_Life;
    engine::Tween m_ScaleTween;
};

/// Sprays sparkles, of one kind at a time, from a fixed stock.
class CustomParticleSystem : public engine::Component {
public:
    static inline engine::Ref<CustomParticleSystem> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The spray is cut short when its kind runs out.
    void Play();

private:
    using Sparkles = std::vector<engine::Ref<Particles>>;

    void Throw(int kind);

    /// A template for each kind.
    Sparkles m_Particles;
    float m_MinimumAngle = 0.f;
    float m_MaximumAngle = 180.f;
    int m_CountParticles = 20;
    /// How many sprays of one kind can be in the air at once.
    int m_CountParticlesSystem = 2;
    float m_LifeTimeParticles = 1.5f;
    int m_SortedOrder = 0;

    /// By kind: those that are free, and those in the air.
    std::vector<Sparkles> m_ParticlesPool, m_ActiveParticles;
};
