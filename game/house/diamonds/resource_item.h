#pragma once

#include <string>

#include "game/flow/common/pool.h"

namespace engine {
class Canvas;
class SortingGroup;
}  // namespace engine

namespace GameResources::AnimatedAccrualConsumption {

/// Where, how large and in front of what a counter's flying pictures are drawn.
class ResourceItemParams : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& LayerName() const { return _layerName; }
    int OrderCanvas() const { return _orderCanvas; }
    int OrderSortingGroup() const { return _orderSortingGroup; }
    engine::Ref<engine::SceneObject> Parent() const { return _parent; }
    engine::Vec3 LocalScale() const { return _localScale; }

private:
    std::string _layerName;
    int _orderCanvas = 0;
    int _orderSortingGroup = 0;
    engine::Ref<engine::SceneObject> _parent;
    engine::Vec3 _localScale{1.f};
};

/// One flying diamond.
class ResourceItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Leaves it switched off, and so free for a flight.
    void Initialize(const ResourceItemParams& params);

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::SortingGroup> _sortingGroup;
};

/// Lends out flying pictures. One comes back by being switched off.
class ResourceItemFactory : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    engine::Ref<ResourceItem> GetItem();
    void SetTemplate(engine::Ref<ResourceItem> picture);

private:
    engine::Ref<ResourceItem> _template;
    engine::Ref<ResourceItemParams> _params;
    CustomComponents::Pool<ResourceItem> _pool;
};

}  // namespace GameResources::AnimatedAccrualConsumption
