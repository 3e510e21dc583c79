#pragma once

// Furniture and knick-knacks that a house scene asks for instead of carrying them itself.

#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "game/house/interior/interior_progress.h"

class IInteriorItemFactory;

/// A place where a piece of the catalogue is to stand. Keep these out of the player's house: the piece has a new id at
/// each visit, and would be saved again every time.
class LoaderTemplateInterior : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Load(IInteriorItemFactory& factory);

private:
    TypeInteriorItem _typeInteriorItem = TypeInteriorItem::None;
    int _index = 0;
};

/// Furnishes all the loader points of its scene, as soon as there is a factory.
class LoadResourcesActivator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Construct(engine::Ref<IInteriorItemFactory> interiorItemFactory);
    void Load();

    std::vector<engine::Ref<LoaderTemplateInterior>> _loaderTemplate;
    engine::Ref<IInteriorItemFactory> _interiorItemFactory;
};

ENGINE_ENUM(DecorItemType, Other = 0, Food = 1);

/// The small things that may turn up in a house.
class DecorItemStorage : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;
    /// A template, or none when there is nothing of that type.
    engine::Ref<engine::SceneObject> GetRandomItem(DecorItemType type) const;

private:
    std::vector<engine::Ref<engine::SceneObject>> _decorItemsFood, _decorItemsOther;
};

/// Puts a different snack or toy in its place at each visit.
class SpawnerRandomDecorItem : public engine::Component {
public:
    static constexpr const char* PathStorage = "DecorItemStorage";

    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    DecorItemType _typeItem = DecorItemType::Other;
};
