/*
 * Compares the trolley's places with the order's entries whenever a good lands or the active
 * customer changes. The first full match sets a flag that stays set, opens the way to the
 * checkout, completes a supermarket task and tells the listeners. Apart from that, it pulses a
 * panel when a flying item reports that the trolley is full.
 */
#include "game/supermarket/list/progress_controller.h"

#include "engine/assets/fields.h"
#include "game/flow/container/di_container.h"
#include "game/flow/tasks/task_service.h"
#include "game/house/camera/camera_controller.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/list/order_controller.h"
#include "game/supermarket/trolley/trolley.h"

using namespace engine;

ENGINE_COMPONENT(ProgressController);

namespace {

constexpr float kFullPulseScale = 1.2f;
constexpr float kFullPulseSeconds = 0.2f;
constexpr int kFullPulseLoops = 4;

}  // namespace

void ProgressController::Describe(Fields& fields) {
    fields.Required("_orderController", _orderController);
    fields.Optional("_rightBorder", _rightBorder);
    fields.Optional("_cassaPoint", _cassaPoint);
    fields.Optional("_cameraController", _cameraController);
    fields.Optional("_shopButton", _shopButton);
    fields.Required("_fullTrolleyPanel", _fullTrolleyPanel);
}

void ProgressController::OnEnable() {
    FlyItem::OnTrolleyFull += {this, &ProgressController::ShowTrolleyIsFull};
}

void ProgressController::LateInitialize() {
    _taskService = GetService<ITaskService>();
    _basketProvider = GetService<IBasketProvider>();
    _basketProvider->OnActiveCustomerChanged += {this, &ProgressController::OnCustomerChanged};
    // Picks up a customer who was already active before the subscription.
    OnCustomerChanged();
}

void ProgressController::OnDisable() {
    FlyItem::OnTrolleyFull.RemoveAllOf(this);
}

void ProgressController::OnCustomerChanged() {
    // Unhooking first means that only the active trolley can trigger a check, and that the same
    // trolley is not hooked twice.
    if (_trolley) _trolley->OnGoodAdded.RemoveAllOf(this);
    _trolley = _basketProvider->ActiveTrolley();
    if (!_trolley) return;
    _trolley->OnGoodAdded += {this, &ProgressController::CheckTrolley};
    // Its last good may have landed while it was loose, or while another doll was shopping.
    CheckTrolley();
}

// Needs a trolley: it runs either from the hooked trolley's own event or after the null check in
// OnCustomerChanged.
void ProgressController::CheckTrolley() {
    CheckOrder(_trolley->TrolleyPointsContainers, _orderController->Order(), _trolley);
}

void ProgressController::CheckOrder(const std::vector<TrolleyPointsContainer>& places,
                                    const std::vector<GoodsNSpriteContainer>& entries, Ref<Trolley> trolley) {
    if (_isComplete || !trolley->IsAttached()) return;
    // The match is tested both ways. For a list of A and B, places holding A and C fail in this
    // loop because C is not wanted; places holding A and A pass it, but fail the next one because
    // B is nowhere.
    for (const auto& place : places) {
        if (std::ranges::none_of(entries, [&](const auto& entry) { return place.Holds(entry.Goods); })) return;
    }
    for (const auto& entry : entries) {
        if (std::ranges::none_of(places, [&](const auto& place) { return place.Holds(entry.Goods); })) return;
    }
    // Set before the checkout opens, so a check triggered by anything called from there returns at
    // once.
    _isComplete = true;
    OpenCheckout(trolley->OwnerDolly());
}

void ProgressController::OpenCheckout(Ref<DollySupermaret> customer) {
    if (_rightBorder && _cassaPoint) _rightBorder->SetPosition(_cassaPoint->Position());
    if (_cameraController) _cameraController->CalculateMapBorders();
    if (_shopButton) _shopButton->SetActive(true);
    GlobalSceneInteractionController::DisableSceneInteractionStatic();
    customer->SetInteractive(false);
    CompleteTask();
    // Raised last, so listeners find the border moved, the customer locked and the task dealt
    // with.
    OnCollectAllGoods();
}

void ProgressController::CompleteTask() {
    const auto& task = _taskService->GetCurrentTask();
    // A visit made during some other task leaves that task as it is.
    if (task && task->Type == TaskType::SuperMarket) _taskService->SetCompletedTask();
}

void ProgressController::ShowTrolleyIsFull() {
    // A second pulse on top of the first would leave the panel bigger each time.
    if (_fullTrolleyPulse) return;
    _fullTrolleyPanel->SetActive(true);
    // Four yoyo loops go up, down, up and down, so the panel is back at its starting scale when it
    // is hidden; an odd number would end at the larger one.
    _fullTrolleyPulse = tween::Scale(_fullTrolleyPanel, kFullPulseScale, kFullPulseSeconds)
                            .SetLoops(kFullPulseLoops, LoopType::Yoyo)
                            .OnComplete({this, [this] { _fullTrolleyPanel->SetActive(false); }});
}
