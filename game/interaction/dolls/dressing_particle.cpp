/*
 * Plays a burst of particles when the doll's CharacterCloth reports a change of clothes. The event
 * carries the group that changed, and that group picks one of seven effects set up in the asset.
 * Groups worn close together share an effect.
 */
#include "game/interaction/dolls/dressing_particle.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "game/interaction/dolls/character_cloth.h"

using namespace engine;

ENGINE_COMPONENT(DressingParticle);

void DressingParticle::Describe(Fields& fields) {
    fields.Required("characterCloth", characterCloth);
    fields.Optional("_shoesParticle", _shoesParticle);
    fields.Optional("_bodyParticle", _bodyParticle);
    fields.Optional("_itemInHandParticle", _itemInHandParticle);
    fields.Optional("_capParticle", _capParticle);
    fields.Optional("_GlassesParticle", _GlassesParticle);
    fields.Optional("_handbagParticle", _handbagParticle);
    fields.Optional("_necklaceParticle", _necklaceParticle);
}

void DressingParticle::OnEnable() {
    // Paired with the removal in OnDisable, which must name the same object and method. While the
    // component is disabled, changes of clothes pass without sparkles.
    characterCloth->ClothChanged += {this, &DressingParticle::Sparkle};
}

void DressingParticle::OnDisable() {
    characterCloth->ClothChanged -= {this, &DressingParticle::Sparkle};
}

void DressingParticle::Sparkle(ClothGroup group) {
    // Each effect is optional in the asset, so a doll without one changes clothes with no sparkle
    // there.
    if (const auto effect = EffectFor(group)) effect->Play();
}

Ref<ParticleSystem> DressingParticle::EffectFor(ClothGroup group) const {
    using enum ClothGroup;
    // Hair, its colour and hats all use the cap effect, and eyes use that of the glasses. None
    // reaches the default and plays nothing.
    switch (group) {
        case Dress:
        case SkinColor:
            return _bodyParticle;
        case Hair:
        case Hat:
        case HairColor:
            return _capParticle;
        case Shoes:
            return _shoesParticle;
        case Eye:
        case Glasses:
            return _GlassesParticle;
        case Bag:
            return _handbagParticle;
        case Necklace:
            return _necklaceParticle;
        case Accessories:
            return _itemInHandParticle;
        default:
            return nullptr;
    }
}
