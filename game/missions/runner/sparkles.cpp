/*
 * Throws bursts of sparkles from a pool made in Awake, with one list for each kind. Play picks a
 * kind, and Throw moves sparkles from the free list to the active one and schedules their return.
 * A sparkle flies, shrinks and hides by its own routine, or is hidden early by a tap, which
 * TibloRunner counts as a point.
 */
#include "game/missions/runner/sparkles.h"

#include "core/runtime/pause_manager.h"
#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/visuals/layer_controller.h"

using namespace engine;

ENGINE_COMPONENT(Particles);
ENGINE_COMPONENT(CustomParticleSystem);

namespace {
constexpr float kSlowest = 1.5f, kFastest = 5.f;
constexpr float kShrinkSeconds = 0.5f;
}  // namespace

void Particles::Describe(Fields& fields) {
    fields.Required("m_SpriteRenderer", m_SpriteRenderer);
    fields.Required("m_Sprites", m_Sprites);
    fields.Optional("m_SoundFX", m_SoundFX);
}

void Particles::Update() {
    if (m_IsActive) Owner()->SetPosition(Owner()->Position() + m_TargetMove * m_Speed * Time::Delta());
}

void Particles::OnColliderDown() {
    if (PauseManager::IsPaused()) return;
    EventAggregator::Invoke<EventsContainer::OnTapPatricles>();
    Deactivate();
}

void Particles::Activate(float lifetime) {
    m_Lifetime = lifetime;
    Utils::ShuffleThis(m_Sprites);
    m_SpriteRenderer->sprite = m_Sprites.at(0);
    m_IsActive = true;
    Owner()->SetActive(true);
    // Detached, so it flies on its own path while the emitter moves away.
    Owner()->SetParent(nullptr);
    // The angle set by Throw gives the direction: 90 degrees becomes (0, 1, 0).
    const float heading = Owner()->EulerAngles().z * kDegToRad;
    m_TargetMove = {std::cos(heading), std::sin(heading), 0.f};
    m_Speed = Random::Range(kSlowest, kFastest);
    m_Life = StartRoutine(Live());
}

Routine Particles::Live() {
    // A lifetime of 3 waits 2.5 seconds and then shrinks for 0.5. A lifetime below 0.5 would make
    // this wait negative.
    co_await Seconds(m_Lifetime - kShrinkSeconds);
    m_ScaleTween = tween::Scale(Owner(), 0.f, kShrinkSeconds);
    co_await Seconds(kShrinkSeconds);
    Deactivate();
}

void Particles::Deactivate() {
    m_Life.Stop();
    // The parent comes first, because the zero local position set at the end is relative to it.
    if (HasWoken()) Owner()->SetParent(m_Parent);
    // Killed before the scale is restored: a tap can come in mid-shrink, and the tween would go on
    // shrinking the sparkle.
    m_ScaleTween.Kill();
    Owner()->SetLocalScale(Vec3(1.f));
    m_IsActive = false;
    Owner()->SetActive(false);
    Owner()->SetLocalPosition(Vec3(0.f));
}

void CustomParticleSystem::Describe(Fields& fields) {
    fields.Required("m_Particles", m_Particles);
    fields.Optional("m_MinimumAngle", m_MinimumAngle);
    fields.Optional("m_MaximumAngle", m_MaximumAngle);
    fields.Optional("m_CountParticles", m_CountParticles);
    fields.Optional("m_CountParticlesSystem", m_CountParticlesSystem);
    fields.Optional("m_LifeTimeParticles", m_LifeTimeParticles);
    fields.Optional("m_SortedOrder", m_SortedOrder);
    fields.Method("Play", this, &CustomParticleSystem::Play);
}

void CustomParticleSystem::Awake() {
    instance = this;
    m_ActiveParticles.resize(m_Particles.size());
    for (const auto& original : m_Particles) {
        Sparkles& free = m_ParticlesPool.emplace_back();
        // Enough for m_CountParticlesSystem full bursts of one kind at once: 5 times 3 gives 15
        // copies.
        for (int copy = 0; copy < m_CountParticles * m_CountParticlesSystem; ++copy) {
            const Ref<Particles> sparkle = free.emplace_back(Instantiate(original, Owner()));
            LayerController::SetOrderInLayer(sparkle->Owner(), m_SortedOrder);
            sparkle->Deactivate();
        }
    }
}

void CustomParticleSystem::OnEnable() {
    EventAggregator::AddListener<EventsContainer::OnPlayCustomParticle>(this, &CustomParticleSystem::Play);
}

void CustomParticleSystem::OnDisable() {
    EventAggregator::RemoveListener<EventsContainer::OnPlayCustomParticle>(this);
}

void CustomParticleSystem::Play() {
    if (m_ParticlesPool.empty()) return;
    const int kind = Random::Range(0, static_cast<int>(m_ParticlesPool.size()));
    const Sparkles& free = m_ParticlesPool[kind];
    if (!free.empty() && !free.front()->SoundFX().empty()) AudioController::PlaySound(free.front()->SoundFX());
    // The list is held by reference, so it shrinks with each Throw. When it runs out, the burst is
    // smaller than m_CountParticles.
    for (int thrown = 0; thrown < m_CountParticles && !free.empty(); ++thrown) Throw(kind);
}

void CustomParticleSystem::Throw(int kind) {
    const Ref<Particles> sparkle = m_ParticlesPool[kind].front();
    // Its return to the pool and the end of its routine are timed separately, so it could still be
    // flying; this resets it first.
    sparkle->Deactivate();
    sparkle->Owner()->SetEulerAngles({0.f, 0.f, Random::Range(m_MinimumAngle, m_MaximumAngle)});
    sparkle->Activate(m_LifeTimeParticles);
    std::erase(m_ParticlesPool[kind], sparkle);
    m_ActiveParticles[kind].push_back(sparkle);

    const auto takeBack = [this, kind, sparkle] {
        std::erase(m_ActiveParticles[kind], sparkle);
        m_ParticlesPool[kind].push_back(sparkle);
    };
    // Runs after the full lifetime even if a tap hid the sparkle earlier, so it is not free before
    // then.
    tween::DelayedCall(this, m_LifeTimeParticles, takeBack, false);
}
