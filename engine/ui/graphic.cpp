/*
 * Exposes graphic and shadow settings to the scene data and makes sure a graphic's object has a
 * rectangle, whether it is loaded or wakes without one.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"

ENGINE_COMPONENT(engine::Shadow);
ENGINE_COMPONENT(engine::Outline);

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    // The same storage as the alpha inside the color just above, so the two entries overlap.
    fields.Optional("alpha", _color.a);
    fields.Optional("material", _material);
    fields.Optional("raycast", raycastTarget);
    fields.Optional("raycastPadding", raycastPadding);
    fields.Optional("maskable", maskable);
}

void Graphic::OnLoaded() {
    RectTransform::OfLoaded(Owner());
}
void Graphic::Awake() {
    RectTransform::Of(Owner());
}

void Shadow::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("distance", distance);
}

std::vector<Vec2> Shadow::Offsets() const {
    return {distance};
}

std::vector<Vec2> Outline::Offsets() const {
    // The default distance (4, -4) gives across (4, 4), so the four copies lie at the corners (4,
    // -4), (4, 4), (-4, 4) and (-4, -4).
    const Vec2 across{distance.x, -distance.y};
    return {distance, across, -distance, -across};
}

}  // namespace engine
