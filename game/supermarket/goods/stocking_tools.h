#pragma once

// Aids for stocking shelves. The child's play uses none of them; content can wire a button to their methods.

#include "engine/scene/component.h"
#include "game/supermarket/goods/good_so.h"

namespace engine {
class SpriteRenderer;
}
class FlyItem;

/// A batch of goods and pictures that are being added to the shop.
class GoodsContainerSO : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<GoodSO>> GoodSOs;
    std::vector<engine::SpritePtr> Sprites;
    int StartIndex = 0;
    std::string Path;
    /// The pictures' names, to be pasted into `Goods`.
    std::string Names;

    void Describe(engine::Fields& fields) override;
};

/// Turns plain pictures into goods that can be taken, each the good that is named like its picture.
class GoodsOnShelfCreator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Create();

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    std::shared_ptr<GoodsContainerSO> _goods;
    engine::Ref<FlyItem> _flyItemPrefab;
};

/// Gives pictures another pivot.
class DevScene : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetPivots();

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    engine::Vec2 _pivot{0.5f, 0.f};
};
