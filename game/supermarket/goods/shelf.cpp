/*
 * Links the shelves to the shopping list through two static events. When an order is made, the
 * spawner sends out its shelf list, from which the order learns which goods are stocked; when an
 * order icon is tapped, it pans the camera to a shelf with that good. It listens only between
 * OnEnable and OnDisable.
 */
#include "game/supermarket/goods/shelf.h"

#include "engine/assets/fields.h"
#include "game/supermarket/goods/goods_on_shelf.h"
#include "game/supermarket/list/order_controller.h"
#include "game/supermarket/list/ui_order_icon.h"
#include "game/supermarket/scene/supermarket_camera.h"

using namespace engine;

ENGINE_COMPONENT(ItemWithBorders);
ENGINE_COMPONENT(Shelf);
ENGINE_COMPONENT(Spawner);

namespace {
constexpr float kToShelfSeconds = 0.5f;
}

void ItemWithBorders::Describe(Fields& fields) {
    fields.Optional("LeftBorder", LeftBorder);
    fields.Optional("RightBorder", RightBorder);
}

void Shelf::Describe(Fields& fields) {
    ItemWithBorders::Describe(fields);
    fields.Optional("GoodsOnshelfList", GoodsOnshelfList);
    fields.Optional("Goods", Goods);
}

void Spawner::Describe(Fields& fields) {
    fields.Required("_spawnedShelfs", _spawnedShelfs);
    fields.Required("_cameraController", _cameraController);
}

void Spawner::OnEnable() {
    OrderController::OnMakeOrder += {this, &Spawner::ReportShelves};
    UIOrderIcon::OnIconClick += {this, &Spawner::ShowShelfWith};
}

void Spawner::OnDisable() {
    OrderController::OnMakeOrder.RemoveAllOf(this);
    UIOrderIcon::OnIconClick.RemoveAllOf(this);
}

void Spawner::ShowShelfWith(Goods good) {
    for (const auto& shelf : _spawnedShelfs) {
        // The first enabled shelf in list order wins; a disabled one is passed over even if it
        // stocks the good.
        if (!shelf->IsActiveAndEnabled() || !std::ranges::count(shelf->Goods, good)) continue;
        _cameraController->PanTo(shelf->Owner()->Position().x, kToShelfSeconds);
        return;
    }
    Log::Info("Shelf not found");
}
