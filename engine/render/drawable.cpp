/*
 * Reads sorting settings, tests drawables against a camera's layers, and turns an object's place
 * in the scene into a rank compared step by step.
 */
#include "engine/render/drawable.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

ENGINE_COMPONENT(engine::SortingGroup);

namespace engine {

void Sortable::Describe(Fields& fields) {
    fields.Optional("layer", sortingLayer);
    fields.Optional("order", sortingOrder);
}

void Sortable::SetSortingLayerName(std::string_view name) {
    if (const auto layer = ParseEnum<SortingLayer>(name))
        sortingLayer = *layer;
    else
        Log::MissingContent("sorting layer " + std::string(name));
}

bool Drawable::SeenBy(const Camera& camera) const {
    return camera.Sees(Owner()->Layer());
}

DrawRank RankOf(const SceneObject& object) {
    Ref<Drawable> drawn = object.GetComponentInChildren<Drawable>();
    if (!drawn) drawn = object.GetComponentInParent<Drawable>();
    // Negating z puts the nearer in front: z = 2 gives -2, which ranks behind the -1 of z = 1.
    if (!drawn) return {{SortingLayer::Default, 0, -object.Position().z}};

    DrawRank rank;
    const auto add = [&](const Sortable& step) {
        rank.emplace_back(step.sortingLayer, step.sortingOrder, -step.Owner()->Position().z);
    };
    add(*drawn);
    // Anything but a renderer ranks by its own step alone, whatever groups lie above it.
    if (!drawn.As<Renderer>()) return rank;
    for (Ref<SceneObject> above = drawn->Owner(); above; above = above->Parent())
        if (const auto group = above->GetComponent<SortingGroup>(); group && group->IsEnabled()) add(*group);
    // Steps were gathered from the inside out, but comparison must begin at the outermost group.
    std::ranges::reverse(rank);
    return rank;
}

}  // namespace engine
