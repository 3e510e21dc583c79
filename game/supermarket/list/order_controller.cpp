/*
 * Turns the active customer's order into icons and keeps their ticks in step with her trolley. A
 * change of customer hooks the trolley, copies the required goods and rebuilds the icons; raising
 * OnMakeOrder then makes the shelves report, and their goods supply the pictures for entries that
 * could not be shown yet. Trolley events tick and untick icons from then on, while clicks on shelf
 * goods are judged against the same list of required goods.
 */
#include "game/supermarket/list/order_controller.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/common/enumerable_extensions.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/goods/goods_on_shelf.h"
#include "game/supermarket/goods/shelf.h"
#include "game/supermarket/list/tutorial_order.h"
#include "game/supermarket/list/ui_order_icon.h"
#include "game/supermarket/trolley/trolley.h"
#include "game/supermarket/tutorial/finger_tutorial_supermarket.h"

using namespace engine;

ENGINE_COMPONENT(OrderController);

namespace {

constexpr float kPopInDelay = 1.5f;
constexpr float kPopInSeconds = 0.5f;

}  // namespace

void OrderController::Describe(Fields& fields) {
    fields.Required("_uIOrderIcons", _uIOrderIcons);
    fields.Required("_orderPanel", _orderPanel);
    fields.Required("_fingerTutorial", _fingerTutorial);
    fields.Optional("_exeption", _exeption);
    fields.Method("ShowOrder", this, &OrderController::ShowOrder);
}

void OrderController::OnEnable() {
    Spawner::OnSpawnedShelfs += {this, &OrderController::OnShelvesReported};
    GoodsOnShelf::OnGoodClicked += {this, &OrderController::OnGoodClicked};
}

void OrderController::LateInitialize() {
    _soundService = GetService<ISoundService>();
    _basketProvider = GetService<IBasketProvider>();
    _orderService = GetService<IOrderService>();
    _basketProvider->OnActiveCustomerChanged += {this, &OrderController::OnCustomerChanged};
    // Called by hand because a customer may have become active before the subscription above. The
    // services must be fetched first, since both calls below use them.
    OnCustomerChanged();
    MakeOrder();
}

void OrderController::OnDisable() {
    Spawner::OnSpawnedShelfs.RemoveAllOf(this);
    GoodsOnShelf::OnGoodClicked.RemoveAllOf(this);
}

void OrderController::MakeOrder() {
    if (!TutorialOrder::Exists()) return _fingerTutorial->StartDefaultTutorial();

    // The first visit does not teach how to fetch a trolley.
    const auto customer = _basketProvider->ActiveCustomer();
    if (customer && customer->CanTakeTrolley()) {
        if (const auto trolley = FindFirst<Trolley>()) customer->AttachTrolley(trolley);
    }
    _basketProvider->ClearActiveCustomer();
    _basketProvider->SetActiveCustomer(customer);
    _fingerTutorial->StartFirstTutorial();
}

void OrderController::OnCustomerChanged() {
    HookTrolley(_basketProvider->ActiveTrolley());
    // Cleared before the lookup, so a missing customer or order leaves an empty list and blank
    // icons, not the previous customer's goods.
    _goodsOrder.clear();
    if (const auto customer = _basketProvider->ActiveCustomer()) {
        if (const auto* order = _orderService->GetOrderFor(customer)) {
            _goodsOrder = order->RequiredGoods();
        } else {
            Log::Warning("No order found for active customer '" + customer->Owner()->Name() + "'.");
        }
    }
    UpdateOrderUI();
}

void OrderController::HookTrolley(Ref<Trolley> trolley) {
    // Letting go of the old trolley first keeps its goods from ticking the new customer's icons,
    // and keeps a repeated call with the same trolley from subscribing twice. A null trolley is
    // allowed and just leaves nothing hooked.
    if (_trolley) {
        _trolley->OnGoodAdded.RemoveAllOf(this);
        _trolley->OnGoodRemoved.RemoveAllOf(this);
    }
    _trolley = trolley;
    if (!_trolley) return;
    _trolley->OnGoodAdded += {this, &OrderController::OnGoodAdded};
    _trolley->OnGoodRemoved += {this, &OrderController::OnGoodRemoved};
}

void OrderController::UpdateOrderUI() {
    _order.clear();
    // This also removes the ticks, which is why they are worked out again from the trolley's
    // contents below.
    for (const auto& icon : _uIOrderIcons) icon->SetNullImage();
    for (const Goods good : _goodsOrder) {
        // Until the shelves have reported, _allGoods is empty and each good fails here;
        // OnShelvesReported adds it later.
        if (!AddEntry(good)) Log::Warning(fmt::format("Good {0} not find", EnumName(good)));
    }
    if (_order.size() > _uIOrderIcons.size()) Log::Error("More products in the order than available icons");

    if (const auto trolley = ActiveTrolleyOf(_basketProvider)) {
        for (const auto& [good, count] : trolley->GetAllGoodsWithCount()) {
            // Each copy ticks its own icon. With two icons for a good and three copies in the
            // trolley, the first two copies tick one icon each and the third finds none left.
            for (int copy = 0; copy < count; ++copy) {
                if (const auto icon = FirstUnticked(good)) icon->SetActiveCheckMark(true);
            }
        }
    }
    // The shelves answer within this call, so entries still lacking are filled in before the panel
    // event below goes out.
    OnMakeOrder(_goodsOrder);
    OnMakeOrderInPanel(_uIOrderIcons);
}

void OrderController::OnShelvesReported(const std::vector<Ref<Shelf>>& shelves) {
    for (const auto& shelf : shelves) {
        for (const auto& onShelf : shelf->GoodsOnshelfList) {
            const GoodSO& good = onShelf->GoodSO();
            // One record per good is enough, however many shelves carry it; the first one reported
            // supplies the sprite.
            if (!std::ranges::count(_allGoods, good.Goods(), &GoodsNSpriteContainer::Goods))
                _allGoods.push_back({good.Goods(), good.Sprite()});
        }
    }
    // The shelves report again and again, so only what the entries still lack is added.
    for (const Goods good : _goodsOrder) {
        // Counts are compared because a good may be wanted twice. With none of two entries
        // present, 0 and then 1 are below 2, so both passes add one; at the next report 2 >= 2
        // skips both.
        if (std::ranges::count(_order, good, &GoodsNSpriteContainer::Goods) >= std::ranges::count(_goodsOrder, good))
            continue;
        if (!AddEntry(good)) Log::Info(EnumName(good) + "  Null");
    }
}

// Fails only when no shelf has reported the good. The size of _order before the push is the index
// of the next free icon; once the icons run out, the entry is still recorded, but without a
// picture.
bool OrderController::AddEntry(Goods good) {
    const auto entry = std::ranges::find(_allGoods, good, &GoodsNSpriteContainer::Goods);
    if (entry == _allGoods.end()) return false;
    if (_order.size() < _uIOrderIcons.size()) _uIOrderIcons[_order.size()]->SetImage(*entry);
    _order.push_back(*entry);
    return true;
}

Routine OrderController::WaitShowOrder() {
    co_await Seconds(kPopInDelay);
    tween::Scale(_orderPanel, 1.f, kPopInSeconds).SetEase(Ease::OutBack);
    // Waits out the tween, so the list is not touched until the panel has finished growing, two
    // seconds after the start.
    co_await Seconds(kPopInSeconds);
    for (const Goods struckOff : _exeption) std::erase(_goodsOrder, struckOff);
    _goodsOrder = EnumerableExtensions::Randomize(_goodsOrder).ToList();
    OnMakeOrder(_goodsOrder);
}

Ref<UIOrderIcon> OrderController::FirstUnticked(Goods good) const {
    for (const auto& icon : _uIOrderIcons) {
        if (icon->Shows(good) && !icon->Activate()) return icon;
    }
    return nullptr;
}

void OrderController::OnGoodAdded(Ref<Trolley>, Goods good) {
    const auto icon = FirstUnticked(good);
    // A copy beyond those on the list finds no unticked icon, so it makes no sound and raises no
    // event.
    if (!icon) return;
    _soundService->Play("SFX_ui_ok_green_mark");
    icon->SetActiveCheckMark(true);
    OnTakeGood(good);
}

void OrderController::OnGoodRemoved(Goods good) {
    // Works on a copy, because the erase below must not drop icons from the panel itself.
    IconList ticked = _uIOrderIcons;
    std::erase_if(ticked, [good](const auto& icon) { return !icon->Shows(good) || !icon->Activate(); });
    // A tick goes only when fewer copies remain than icons are ticked: with two ticks, a count of
    // 1 clears the last one, while a count of 2 clears none. With no ticks the comparison fails
    // too, so back() is not called on an empty list.
    if (_trolley->GetGoodCount(good) < std::ssize(ticked)) ticked.back()->SetActiveCheckMark(false);
    MoveTickedToFront();
}

void OrderController::MoveTickedToFront() {
    const auto isTicked = [](const auto& icon) { return icon->Activate(); };
    if (std::ranges::none_of(_uIOrderIcons, isTicked)) return;
    // Stability keeps the rest in their relative order. This class ticks only icons that show a
    // good, so blank ones stay at the end, where AddEntry expects the next free icon.
    std::ranges::stable_partition(_uIOrderIcons, isTicked);
    for (int index = 0; const auto& icon : _uIOrderIcons) icon->Owner()->SetSiblingIndex(index++);
    OnMakeOrderInPanel(_uIOrderIcons);
}

void OrderController::OnGoodClicked(Goods good, Ref<GoodsOnShelf> onShelf) {
    // Only membership counts here: a good on the list still flies to the trolley after its icons
    // are ticked.
    if (std::ranges::count(_goodsOrder, good)) {
        onShelf->LaunchFlyItemToTrolley();
    } else {
        onShelf->PlayWrongChoise();
    }
}
