#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

template <class T>
struct Codec;
class Node;
struct ReadContext;

/// A number drawn afresh for each particle. Content writes `2` or `[1, 3]`.
struct RandomRange {
    RandomRange(float value = 0) : min(value), max(value) {}
    RandomRange(float from, float to) : min(from), max(to) {}
    float min, max;
};

template <>
struct Codec<RandomRange> {
    static void Read(RandomRange& value, const Node& node, const ReadContext& context);
    static Node Write(const RandomRange& value);
};

/// Sparkles, drops, confetti: small sprites that are thrown out, fly and fade. Lengths are in the object's own units,
/// so scaling the object scales the whole effect. Play, Stop and IsPlaying take in the systems below it as well.
/// It has its own dice, so an effect never changes what the game draws.
class ParticleSystem : public Renderer {
public:
    ENGINE_NESTED_ENUM(StopAction, None, Disable, Destroy);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

    /// Starts emitting, unless it already is. Does nothing on an inactive object.
    void Play();
    /// Stops emitting; the particles in the air live on.
    void Stop();
    void Emit(int count);
    /// Emitting, or with particles still in the air.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Each particle takes `sprite`, or one of `sprites`; and `startColor` times one of `colors`.
    SpritePtr sprite;
    std::vector<SpritePtr> sprites;
    Color startColor;
    std::vector<Color> colors;

    bool playOnAwake = false;
    bool loop = false;
    /// Seconds of emitting, after `startDelay`: `burst` particles at once and then `rate` a second.
    float duration = 1.f;
    float startDelay = 0.f;
    int burst = 0;
    float rate = 0.f;
    StopAction stopAction = StopAction::None;
    bool useUnscaledTime = false;

    /// Particles start within this circle plus this box, heading up to half of `spread` degrees off `direction`.
    float radius = 0.f;
    Vec2 box{};
    float direction = 90.f, spread = 360.f;
    RandomRange startLifetime = 1.f, startSpeed = 2.f, startRotation = 0.f, spin = 0.f;
    /// The longer side of a particle, and what that is multiplied by at the end of its life.
    RandomRange startSize = 0.4f;
    float endScale = 1.f;
    /// Downwards, in units a second squared; and how strongly the air slows a particle.
    float gravity = 0.f, drag = 0.f;
    /// The last share of its life, over which a particle fades out.
    float fade = 0.4f;
    /// When set, particles in the air move with the object.
    bool localSpace = false;

private:
    struct Particle {
        SpritePtr sprite;
        Color color;
        Vec2 position, velocity;
        float size, rotation, spin, age, lifetime;
    };

    void Begin();
    void EmitDue(float seconds);
    void Fly(float seconds);
    float WorldSize() const;

    std::vector<Particle> _particles;
    bool _emitting = false, _burstDue = false, _awaitsStopAction = false;
    float _clock = 0.f, _owed = 0.f;
};

}  // namespace engine
