/*
 * Makes copies of templates through the container, and names the editor template for a kind of
 * furniture. The overloads form a chain: a path without a position gets the origin, a path is then
 * resolved to a template, and the last overload has the container make the copy without rotation.
 */
#include "game/flow/data/asset_provider.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "game/flow/container/di_container.h"

using namespace engine;

Ref<SceneObject> AssetProvider::Instantiate(std::string_view path, ObjectRef parent) {
    return Instantiate(path, Vec3(0.f), parent);
}

Ref<SceneObject> AssetProvider::Instantiate(std::string_view path, Vec3 at, ObjectRef parent) {
    const ObjectRef original = Resources::LoadTemplate(path);
    // Stops here with the path in the message, so a mistyped path is reported by name. The
    // overload that takes a template makes no such check.
    if (!original) throw std::invalid_argument(fmt::format("there is no template '{}'", path));
    return Instantiate(original, at, parent);
}

Ref<SceneObject> AssetProvider::Instantiate(ObjectRef original, Vec3 at, ObjectRef parent) {
    return DiContainer::Container().Instantiate(original, at, parent, Euler(Vec3(0.f)));
}

std::string AssetAddress::GetPathByType(TypeInteriorItem typeInteriorItem) {
    using enum TypeInteriorItem;
    const std::string prefix = "InteriorItems/Editor/Editor";
    // Relies on the order of the enum: a kind added between `ArmChair` and `Lamp` is accepted at
    // once and then needs a template.
    if (typeInteriorItem < ArmChair || typeInteriorItem > Lamp || typeInteriorItem == Fireplace) {
        throw std::out_of_range("typeInteriorItem: no editor template for " + EnumName(typeInteriorItem));
    }
    // These three templates are not named after their enum values: `DoubleBeed`, for instance,
    // gives "InteriorItems/Editor/EditorBed". The rest append the value's own name.
    if (typeInteriorItem == DoubleBeed) return prefix + "Bed";
    if (typeInteriorItem == BedsideTable) return prefix + "BedSideTable";
    if (typeInteriorItem == BigFlower) return prefix + "Flower";
    return prefix + EnumName(typeInteriorItem);
}
