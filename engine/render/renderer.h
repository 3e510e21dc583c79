#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Where a renderer shows, as far as sprite masks go.
ENGINE_ENUM(MaskInteraction, None, Inside, Outside);

/// A drawable thing in the world, which obeys sorting groups and sprite masks. Adds the keys `material` and `mask`.
class Renderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// The upright rectangle around it, in the world.
    virtual Rect Bounds() const { return {Owner()->Position().x, Owner()->Position().y, 0, 0}; }

    /// The material to change: first replaced by a copy if anybody else shares it, or made if there is none.
    Material& OwnMaterial();

    /// None for plain drawing.
    MaterialPtr material;
    MaskInteraction maskInteraction = MaskInteraction::None;
};

}  // namespace engine
