#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class ParticleSystem;
}

/// Little hearts that pop wherever something nice happens. The effects are pooled for the length of a scene.
class PopUpParticle {
public:
    static void Initialize();
    /// Returns the effect at once, so that the caller can sort it; it moves and plays after `delay`.
    static engine::Ref<engine::ParticleSystem> Play(engine::Vec3 position, float delay = 0.f,
                                                    bool ignoreTimeScale = false);

private:
    struct ParticleSystemX {
        engine::Ref<engine::ParticleSystem> effect;
        /// Spoken for, from the call until its duration has passed.
        bool ReadyToPlay;
    };
    static engine::Ref<engine::ParticleSystem> Reserve();

    static inline std::vector<ParticleSystemX> m_PopUpPool;
};
