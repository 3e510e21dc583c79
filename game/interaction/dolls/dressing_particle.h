#pragma once

#include "engine/scene/component.h"
#include "game/interaction/dolls/clothing.h"

namespace engine {
class ParticleSystem;
}
class CharacterCloth;

/// Sparkles on the part of a doll that has just been given something new to wear.
class DressingParticle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sparkle(ClothGroup group);
    engine::Ref<engine::ParticleSystem> EffectFor(ClothGroup group) const;

    engine::Ref<CharacterCloth> characterCloth;
    engine::Ref<engine::ParticleSystem> _shoesParticle, _bodyParticle, _itemInHandParticle, _capParticle,
        _GlassesParticle, _handbagParticle, _necklaceParticle;
};
