/*
 * Pools heart effects: a call claims an idle one or adds a new one, then schedules its start and
 * its release. The claim flag covers the wait before playing, when the effect does not yet count
 * as playing and could otherwise be handed out twice.
 */
#include "game/interaction/visuals/pop_up_particle.h"

#include "engine/render/particle_system.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

using namespace engine;

ENGINE_ON_LOAD(AfterFirstScene, PopUpParticle::Initialize);

void PopUpParticle::Initialize() {
    SceneManager::sceneLoaded += [](Scene&, LoadSceneMode) { m_PopUpPool.clear(); };
}

Ref<ParticleSystem> PopUpParticle::Play(Vec3 position, float delay, bool ignoreTimeScale) {
    const auto effect = Reserve();
    const auto pop = [effect, position] {
        effect->Owner()->SetPosition(position);
        effect->Play();
    };
    const auto release = [effect] {
        // Looks the entry up again by its effect, because by now the pool may have grown or been
        // emptied. With a delay of 0.5 and a duration of 1, this runs at 1.5 seconds.
        for (auto& entry : m_PopUpPool) {
            if (entry.effect == effect) entry.ReadyToPlay = false;
        }
    };
    tween::DelayedCall(effect, delay, pop, ignoreTimeScale);
    tween::DelayedCall(effect, delay + effect->duration, release, ignoreTimeScale);
    return effect;
}

Ref<ParticleSystem> PopUpParticle::Reserve() {
    for (auto& entry : m_PopUpPool) {
        if (!entry.effect || entry.ReadyToPlay || entry.effect->IsPlaying()) continue;
        entry.ReadyToPlay = true;
        return entry.effect;
    }
    m_PopUpPool.push_back({Instantiate(Resources::LoadTemplate<ParticleSystem>("PopUp/HeartParticle000")), true});
    return m_PopUpPool.back().effect;
}
