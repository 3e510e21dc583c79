/*
 * Binds content keys to a material's fields, each as optional; `_Mode` sets how the mask texture
 * acts.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"

ENGINE_DATA(engine::Material);

namespace engine {

void Material::Describe(Fields& fields) {
    fields.Optional("shader", shader);
    fields.Optional("_Color", color);
    fields.Optional("_Alpha", alpha);
    fields.Optional("_Mode", maskMode);
    fields.Optional("_MainTex", mainTexture);
}

}  // namespace engine
