#pragma once

#include "engine/tween/tween.h"
#include "game/flow/scenes/initializable.h"
#include "game/supermarket/customers/basket_provider.h"
#include "game/supermarket/goods/good_so.h"

namespace Zelvaro::Map {
class CameraController;
}
class ITaskService;
class OrderController;
struct TrolleyPointsContainer;

/// Sees when the trolley holds the whole list and nothing else, and then opens the way to the till.
/// It comes after the `OrderController` in the scene, so that it hears of a new customer once her list is up.
class ProgressController : public engine::Component, public ILateInitializable {
public:
    /// Once a visit. The scene's input is locked by then.
    static inline engine::Event<> OnCollectAllGoods;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void LateInitialize() override;
    void OnDisable() override;

    void CheckOrder(const std::vector<TrolleyPointsContainer>& places,
                    const std::vector<GoodsNSpriteContainer>& entries, engine::Ref<Trolley> trolley);
    void CompleteTask();

private:
    void OnCustomerChanged();
    void CheckTrolley();
    void OpenCheckout(engine::Ref<DollySupermaret> customer);
    void ShowTrolleyIsFull();

    engine::Ref<OrderController> _orderController;
    engine::Ref<engine::SceneObject> _rightBorder, _cassaPoint;
    engine::Ref<Zelvaro::Map::CameraController> _cameraController;
    engine::Ref<engine::SceneObject> _shopButton;
    engine::Ref<engine::SceneObject> _fullTrolleyPanel;

    engine::Ref<ITaskService> _taskService;
    engine::Ref<IBasketProvider> _basketProvider;
    engine::Ref<Trolley> _trolley;
    engine::Tween _fullTrolleyPulse;
    bool _isComplete = false;
};
