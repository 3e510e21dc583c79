/*
 * Stands catalogue furniture and random decor in a house scene. Injection of the factory sets
 * LoadResourcesActivator going: it gathers the scene's loader points, and each creates its piece
 * at its own position. Separately, a SpawnerRandomDecorItem draws a template from the
 * DecorItemStorage asset on Start and puts a copy under its own object.
 */
#include "game/house/interior/preset_pieces.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/encoding.h"
#include "game/flow/container/di_container.h"
#include "game/house/interior/base_interior_item.h"
#include "game/house/interior/interior_item_factory.h"

using namespace engine;

ENGINE_COMPONENT(LoaderTemplateInterior);
ENGINE_COMPONENT(LoadResourcesActivator);
ENGINE_DATA(DecorItemStorage);
ENGINE_COMPONENT(SpawnerRandomDecorItem);

void LoaderTemplateInterior::Describe(Fields& fields) {
    fields.Required("_typeInteriorItem", _typeInteriorItem);
    fields.Optional("_index", _index);
}

void LoaderTemplateInterior::Load(IInteriorItemFactory& factory) {
    factory.CreatePlayInteriorItem(Guid::New(), _typeInteriorItem, _index, Owner()->Position());
}

void LoadResourcesActivator::Describe(Fields& fields) {
    fields.Inject(this, &LoadResourcesActivator::Construct);
}

// The points must be gathered before Load, which only walks the stored list; a point that appears
// later gets no piece.
void LoadResourcesActivator::Construct(Ref<IInteriorItemFactory> interiorItemFactory) {
    _interiorItemFactory = interiorItemFactory;
    _loaderTemplate = FindAll<LoaderTemplateInterior>();
    Load();
}

void LoadResourcesActivator::Load() {
    for (const auto& point : _loaderTemplate) point->Load(*_interiorItemFactory);
}

void DecorItemStorage::Describe(Fields& fields) {
    fields.Optional("_decorItemsFood", _decorItemsFood);
    fields.Optional("_decorItemsOther", _decorItemsOther);
}

Ref<SceneObject> DecorItemStorage::GetRandomItem(DecorItemType type) const {
    // A value outside the two named types gives nothing, instead of falling through to the other
    // list.
    if (type != DecorItemType::Food && type != DecorItemType::Other) return nullptr;
    const auto& items = type == DecorItemType::Food ? _decorItemsFood : _decorItemsOther;
    // The emptiness test comes first, so Random::Range is not asked to pick from zero items.
    return items.empty() ? nullptr : items[Random::Range(0, static_cast<int>(items.size()))];
}

void SpawnerRandomDecorItem::Describe(Fields& fields) {
    fields.Optional("_typeItem", _typeItem);
}

void SpawnerRandomDecorItem::Start() {
    const auto original = Resources::Load<DecorItemStorage>(PathStorage)->GetRandomItem(_typeItem);
    if (!original) return;
    DiContainer::Container().Instantiate(original, Vec3(0.f), Owner(), Euler(Vec3(0.f)))->SetLocalPosition(Vec3(0.f));
}
