#pragma once

#include "engine/scene/scene_object.h"
#include "game/supermarket/goods/goods.h"

class CameraControllerSupermarket;
class GoodsOnShelf;

/// A piece of the shop's furniture, with a marker at each end.
class ItemWithBorders : public engine::Component {
public:
    engine::Ref<engine::SceneObject> LeftBorder, RightBorder;

    void Describe(engine::Fields& fields) override;
};

/// One department's rack. Its two lists name the same goods.
class Shelf : public ItemWithBorders {
public:
    std::vector<engine::Ref<GoodsOnShelf>> GoodsOnshelfList;
    std::vector<::Goods> Goods;

    void Describe(engine::Fields& fields) override;
};

/// Knows every shelf: it reports them to the shopping list, and scrolls to the one with a good that is asked for.
class Spawner : public engine::Component {
public:
    static inline engine::Event<const std::vector<engine::Ref<Shelf>>&> OnSpawnedShelfs;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportShelves() { OnSpawnedShelfs(_spawnedShelfs); }
    void ShowShelfWith(Goods good);

    std::vector<engine::Ref<Shelf>> _spawnedShelfs;
    engine::Ref<CameraControllerSupermarket> _cameraController;
};
