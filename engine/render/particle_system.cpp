/*
 * Throws out small sprites, moves them frame by frame and draws them as quads. Begin arms a run;
 * LateUpdate then flies the particles already in the air, emits the ones now due, and carries out
 * the stop action once nothing is left. Flying comes before emitting, so a new particle isn't aged
 * in the frame of its birth. Particles are kept in world space, or in the object's own space with
 * localSpace, and Emit, Fly and Draw have to agree on which.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/draw_list.h"

ENGINE_COMPONENT(engine::ParticleSystem);

namespace engine {
namespace {

// The cap holds for one system; those below it each count their own.
constexpr int kMostParticles = 1000;

// One sequence of rolls serves all systems. The fraction runs from 0 to 0.9999, so for [1, 3] a
// fraction of 0.5 gives 2, and 3 itself isn't reached.
float Roll(RandomRange range) {
    static std::minstd_rand dice;
    return LerpUnclamped(range.min, range.max, static_cast<float>(dice() % 10000) / 10000);
}

template <class T>
const T& Pick(const std::vector<T>& choices, const T& fallback) {
    return choices.empty() ? fallback : choices[static_cast<size_t>(Roll({0, static_cast<float>(choices.size())}))];
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

void Codec<RandomRange>::Read(RandomRange& value, const Node& node, const ReadContext& context) {
    // A lone number sets both ends, so `2` becomes [2, 2].
    if (!node.IsList()) {
        value = node.AsFloat();
        return;
    }
    Vec2 ends;
    Codec<Vec2>::Read(ends, node, context);
    value = {ends.x, ends.y};
}

Node Codec<RandomRange>::Write(const RandomRange& value) {
    return Codec<Vec2>::Write({value.min, value.max});
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("sprites", sprites);
    fields.Optional("color", startColor);
    fields.Optional("colors", colors);
    fields.Optional("playOnAwake", playOnAwake);
    fields.Optional("loop", loop);
    fields.Optional("duration", duration);
    fields.Optional("delay", startDelay);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("stopAction", stopAction);
    fields.Optional("unscaled", useUnscaledTime);
    fields.Optional("radius", radius);
    fields.Optional("box", box);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("lifetime", startLifetime);
    fields.Optional("speed", startSpeed);
    fields.Optional("rotation", startRotation);
    fields.Optional("spin", spin);
    fields.Optional("size", startSize);
    fields.Optional("endScale", endScale);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("fade", fade);
    fields.Optional("local", localSpace);
    fields.Method("Play", this, &ParticleSystem::Play);
    fields.Method("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Begin();
}

// Clears the run and its stop action, so enabling again doesn't resume it; without playOnAwake it
// waits for Play.
void ParticleSystem::OnDisable() {
    _emitting = _awaitsStopAction = false;
    _particles.clear();
}

void ParticleSystem::Begin() {
    // A system that is still emitting keeps its clock and burst, so calling Play again doesn't
    // restart it.
    if (_emitting || !Owner()->IsActiveInHierarchy() || !IsEnabled()) return;
    _emitting = _burstDue = _awaitsStopAction = true;
    _clock = _owed = 0;
}

void ParticleSystem::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

// _awaitsStopAction stays set, so the stop action still comes after the last particle has died.
void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->_emitting || !system->_particles.empty(); });
}

// Measured along the object's y axis, so an uneven scale counts by its height. In local space it
// is 1, because Draw applies the object's transform later.
float ParticleSystem::WorldSize() const {
    return localSpace ? 1.f : glm::length(Vec2(Owner()->LocalToWorld().y));
}

void ParticleSystem::Emit(int count) {
    const Affine space = localSpace ? Affine{} : Owner()->LocalToWorld();
    // What exceeds the cap is dropped, not put off: with 990 in the air, 50 become 10.
    for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
        // The square root spreads particles evenly over the circle, where a plain roll would crowd
        // them at the centre: 0.25 gives half the radius.
        const Vec2 place = Heading(Roll({0, 360})) * radius * std::sqrt(Roll({0, 1})) +
                           box * Vec2(Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f}));
        const Vec2 velocity = Heading(direction + spread * Roll({-0.5f, 0.5f})) * Roll(startSpeed);
        _particles.push_back({Pick(sprites, sprite), startColor * Pick(colors, Color::White()), space.Point(place),
                              Vec2(space.Vector({velocity, 0})), Roll(startSize) * WorldSize(), Roll(startRotation),
                              Roll(spin), 0, Roll(startLifetime)});
    }
}

void ParticleSystem::EmitDue(float seconds) {
    _clock += seconds;
    if (_clock < startDelay) return;
    if (std::exchange(_burstDue, false)) Emit(burst);
    // The fraction of a particle left over is carried on: at a rate of 50 and 60 frames a second,
    // 0.83 emits none, then 1.67 emits one and leaves 0.67.
    _owed += rate * seconds;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    // A lone burst has nothing to wait for, and can be played again at once.
    if (_clock < startDelay + duration && (loop || rate > 0)) return;
    // A loop arms the burst again and skips the delay, which only the first round waits for.
    _emitting = _burstDue = loop;
    _clock = startDelay;
}

void ParticleSystem::Fly(float seconds) {
    // The exponential slows a particle equally however time is cut into frames: two factors for
    // 0.01 seconds multiply to the one for 0.02.
    const float fall = gravity * WorldSize() * seconds, kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, fall)) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::LateUpdate() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (!_particles.empty()) Fly(seconds);
    if (_emitting) EmitDue(seconds);
    // IsPlaying comes last, as it searches the systems below; the stop action waits for their
    // particles too.
    if (stopAction == StopAction::None || !_awaitsStopAction || _emitting || !_particles.empty() || IsPlaying()) return;
    _awaitsStopAction = false;
    if (stopAction == StopAction::Destroy)
        Destroy(Owner());
    else
        Owner()->SetActive(false);
}

void ParticleSystem::Draw(DrawList& list) {
    // The reverse of the choice in Emit: world particles have been through the object's transform
    // already.
    const Affine space = localSpace ? Owner()->LocalToWorld() : Affine{};
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Vec2 right = Heading(particle.rotation) * particle.size * Lerp(1.f, endScale, life);
        list.SetTransform({space.Vector({right, 0}),
                           space.Vector({-right.y, right.x, 0}),
                           {},
                           space.Point(Vec3(particle.position, 0))});
        // The longer side becomes 1, which `right` then scales to the particle's size: a sprite of
        // 2 by 1 gives a quad of 1 by 0.5.
        const Vec2 shape = particle.sprite ? particle.sprite->Size() : Vec2(1);
        // With a fade of 0.4, a particle is whole until 0.6 of its life and at half opacity at
        // 0.8.
        const float opacity = fade > 0 ? Clamp01((1 - life) / fade) : 1;
        list.AddQuad(particle.sprite ? particle.sprite->GetTexture().get() : nullptr,
                     Rect::FromCenter({}, shape / std::max(shape.x, shape.y)),
                     particle.color.WithAlpha(particle.color.a * opacity));
    }
}

}  // namespace engine
