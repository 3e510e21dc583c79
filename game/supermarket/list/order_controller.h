#pragma once

#include "engine/scene/scene_object.h"
#include "game/flow/scenes/initializable.h"
#include "game/supermarket/customers/basket_provider.h"
#include "game/supermarket/goods/good_so.h"
#include "game/supermarket/list/order_service.h"

class FingerTutorialSupermarket;
class GoodsOnShelf;
class ISoundService;
class Shelf;
class UIOrderIcon;

/// Shows the active customer's shopping list, and ticks off what is in her trolley.
class OrderController : public engine::Component, public ILateInitializable {
public:
    using IconList = std::vector<engine::Ref<UIOrderIcon>>;

    /// The shelves answer this at once with their goods.
    static inline engine::Event<const std::vector<Goods>&> OnMakeOrder;
    /// A good has been ticked off.
    static inline engine::Event<Goods> OnTakeGood;
    /// The icons have changed or changed places.
    engine::Event<const IconList&> OnMakeOrderInPanel;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void LateInitialize() override;
    void OnDisable() override;

    /// Starts the tutorial that suits the visit.
    void MakeOrder();
    void UpdateOrderUI();
    /// Pops the list in, after a moment.
    engine::Routine WaitShowOrder();
    void ShowOrder() { StartRoutine(WaitShowOrder()); }

    /// The goods of the list that some shelf has.
    const std::vector<GoodsNSpriteContainer>& Order() const { return _order; }
    const IconList& Icons() const { return _uIOrderIcons; }

private:
    void OnCustomerChanged();
    void HookTrolley(engine::Ref<Trolley> trolley);
    void OnShelvesReported(const std::vector<engine::Ref<Shelf>>& shelves);
    bool AddEntry(Goods good);
    engine::Ref<UIOrderIcon> FirstUnticked(Goods good) const;
    void OnGoodAdded(engine::Ref<Trolley>, Goods good);
    void OnGoodRemoved(Goods good);
    void MoveTickedToFront();
    void OnGoodClicked(Goods good, engine::Ref<GoodsOnShelf> onShelf);

    IconList _uIOrderIcons;
    engine::Ref<engine::SceneObject> _orderPanel;
    engine::Ref<FingerTutorialSupermarket> _fingerTutorial;
    /// Struck off the list when it pops in.
    std::vector<Goods> _exeption;

    engine::Ref<ISoundService> _soundService;
    engine::Ref<IBasketProvider> _basketProvider;
    engine::Ref<IOrderService> _orderService;
    engine::Ref<Trolley> _trolley;
    std::vector<Goods> _goodsOrder;
    std::vector<GoodsNSpriteContainer> _allGoods;
    std::vector<GoodsNSpriteContainer> _order;
};
