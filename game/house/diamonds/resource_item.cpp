/*
 * Supplies the pictures used in the flights from a pool. The factory hands its object's parameters
 * to each new copy, which takes its sorting, parent and scale from them and stays hidden until it
 * is asked for. The borrower hides a picture when done with it.
 */
#include "game/house/diamonds/resource_item.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"

using namespace engine;
using namespace GameResources::AnimatedAccrualConsumption;

ENGINE_COMPONENT(ResourceItemParams);
ENGINE_COMPONENT(ResourceItem);
ENGINE_COMPONENT(ResourceItemFactory);

void ResourceItemParams::Describe(Fields& fields) {
    fields.Required("_layerName", _layerName);
    fields.Optional("_orderCanvas", _orderCanvas);
    fields.Optional("_orderSortingGroup", _orderSortingGroup);
    fields.Required("_parent", _parent);
    fields.Optional("_localScale", _localScale);
}

void ResourceItem::Describe(Fields& fields) {
    fields.Required("_canvas", _canvas);
    fields.Required("_sortingGroup", _sortingGroup);
}

void ResourceItem::Initialize(const ResourceItemParams& params) {
    _canvas->SetSortingLayerName(params.LayerName());
    _canvas->sortingOrder = params.OrderCanvas();
    _sortingGroup->SetSortingLayerName(params.LayerName());
    _sortingGroup->sortingOrder = params.OrderSortingGroup();
    Owner()->SetParent(params.Parent());
    // Local scale is relative to the parent, so it is set once the parent is in place.
    Owner()->SetLocalScale(params.LocalScale());
    Owner()->SetActive(false);
}

void ResourceItemFactory::Describe(Fields& fields) {
    fields.Required("_template", _template);
}

void ResourceItemFactory::Awake() {
    // Needed before the pool is set up, because the setup of each copy reads these parameters.
    _params = GetComponent<ResourceItemParams>();
    SetTemplate(_template);
}

Ref<ResourceItem> ResourceItemFactory::GetItem() {
    const Ref<ResourceItem> item = _pool.GetObject();
    // Copies are initialized inactive, so each one has to be switched on as it is handed out.
    item->Owner()->SetActive(true);
    return item;
}

void ResourceItemFactory::SetTemplate(Ref<ResourceItem> picture) {
    _template = picture;
    // Starts with no copies and lets the pool make them on demand, so no fixed number of pictures
    // has to be planned for.
    _pool.InstantiateObjects(_template, 0, [this](Ref<ResourceItem> copy) { copy->Initialize(*_params); })
        .SetAutoCreation(true);
}
