/*
 * Reads a renderer's material and mask, and copies a shared material before it is changed.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"

namespace engine {

void Renderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("material", material);
    fields.Optional("mask", maskInteraction);
}

Material& Renderer::OwnMaterial() {
    // The count is 0 with no material and above 1 with a shared one.
    if (material.use_count() != 1)
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    return *material;
}

}  // namespace engine
