/*
 * Runs the checkout, from the completed shopping list to the start of the pay game. The list's
 * event switches the till's collider on; after that either a customer with the active trolley who
 * stands in it or a tap on the shop button leads to MoveToCashZone. That closes both ways in,
 * tells the dolls through OnStartMove and starts the routine that sends the goods along the belt.
 * The price grows as each good passes the scanner, and the bag gives way when a good touches it.
 */
#include "game/supermarket/checkout/cash_zone.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/text_renderer.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/container/di_container.h"
#include "game/flow/features/attention/scaling.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/interaction/panels/panel_controller.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/customers/heroine.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/list/progress_controller.h"
#include "game/supermarket/scene/supermarket_camera.h"
#include "game/supermarket/trolley/trolley.h"

using namespace engine;
using Zelvaro::Supermarket::ShopButton;

ENGINE_COMPONENT(CashZone);
ENGINE_COMPONENT(Zelvaro::Supermarket::ShopButton);
ENGINE_COMPONENT(Package);

namespace {

constexpr float kArrivalSeconds = 1.f;
constexpr float kBeltSeconds = 2.f;
constexpr float kToBeepSeconds = 1.f;
constexpr float kAfterBeepSeconds = 2.f;
constexpr float kSamePoint = 1e-5f;
constexpr int kLowestPrice = 2;
constexpr int kHighestPrice = 4;
constexpr Vec3 kSquashedBag{1.f, 0.8f, 1.f};
constexpr float kSquashSeconds = 0.2f;

}  // namespace

void CashZone::Describe(Fields& fields) {
    fields.Required("cameraController", cameraController);
    fields.Required("_cameraControllerSupermarket", _cameraControllerSupermarket);
    fields.Required("_cashZonePath", _cashZonePath);
    fields.Required("_PIKPoint", _PIKPoint);
    fields.Required("_cashPoint", _cashPoint);
    fields.Required("_priceText", _priceText);
    fields.Required("_collider2D", _collider2D);
    fields.Required("_shopButton", _shopButton);
    fields.Optional("_objectsToDisable", _objectsToDisable);
}

void CashZone::OnEnable() {
    ProgressController::OnCollectAllGoods += {this, &CashZone::Open};
}

void CashZone::Start() {
    // The positions are read once, in path order, so moving a point later does not change the
    // belt.
    for (const auto& point : _cashZonePath) _pathGoods.push_back(point->Position());
}

void CashZone::Initialize() {
    _soundService = GetService<ISoundService>();
    _basketProvider = GetService<IBasketProvider>();
}

void CashZone::OnDisable() {
    // The event is static and outlives this object, so the handler must not stay on it.
    ProgressController::OnCollectAllGoods.RemoveAllOf(this);
}

void CashZone::Open() {
    _collider2D->SetEnabled(true);
}

void CashZone::OnTriggerStay(Collider& other) {
    // Another doll who happens to stand here has nothing to pay for.
    const auto doll = other.GetComponent<DollySupermaret>();
    // Stay is reported again and again, so a customer who was inside before the till opened is
    // still noticed. Testing the collider makes further calls do nothing once the checkout has
    // switched it off.
    if (!doll || !doll->IsHoldingTrolley() || !doll->IsActiveCharacter() || !_collider2D->IsEnabled()) return;
    doll->Owner()->SetPosition(_cashPoint->Position());
    MoveToCashZone();
}

void CashZone::MoveToCashZone() {
    const Ref<Trolley> trolley = ActiveTrolleyOf(_basketProvider);
    if (!trolley || !trolley->IsAttached()) return;
    for (const auto& object : _objectsToDisable) object->SetActive(false);
    _collider2D->SetEnabled(false);
    cameraController->SetInteractiveFalse();
    _shopButton->SetActive(false);
    StartRoutine(PikGoods());
    // The dolls stop and the customer takes her place within this call, while PikGoods is still in
    // its first wait.
    OnStartMove(_cashPoint);
}

Routine CashZone::PikGoods() {
    co_await Seconds(kArrivalSeconds);
    // Looked up afresh, because the active customer may have gone during the wait.
    const Ref<Trolley> trolley = ActiveTrolleyOf(_basketProvider);
    if (!trolley) co_return;
    // A copy, so that changes to the trolley's own list during the waits cannot upset the loop.
    const std::vector<TrolleyPointsContainer> places = trolley->TrolleyPointsContainers;
    // Each good takes 1 + 2 = 3 seconds and its path 2, so one is off the belt a second before the
    // next sets out. Three goods reach the pay game after 1 + 3 * 3 = 10 seconds. Empty places
    // cost no time.
    for (const auto& place : places) {
        if (!place.FlyItem) continue;
        const Ref<SceneObject> good = place.FlyItem->Owner();
        good->SetParent(nullptr);
        tween::Path(good, _pathGoods, kBeltSeconds)
            .SetEase(Ease::Linear)
            .OnWaypointChange({this, &CashZone::OnWaypoint});
        co_await Seconds(kToBeepSeconds);
        _soundService->Play("SFX_paydesk_beep");
        co_await Seconds(kAfterBeepSeconds);
    }
    _cameraControllerSupermarket->SwitchToCashMinigame();
}

void CashZone::OnWaypoint(int waypoint) {
    // Waypoint 0 is the good's place in the trolley.
    if (waypoint == 0 || glm::distance(_pathGoods.at(waypoint - 1), _PIKPoint->Position()) >= kSamePoint) return;
    // The + 1 lets the highest price come up too, so a good costs 2, 3 or 4 and four goods come to
    // between 8 and 16.
    _totalPrice += Random::Range(kLowestPrice, kHighestPrice + 1);
    _priceText->text = std::to_string(_totalPrice);
}

void ShopButton::Describe(Fields& fields) {
    fields.Required("_cashZone", _cashZone);
    fields.Required("_characterMovement", _characterMovement);
    fields.Required("_scaling", _scaling);
    fields.Inject(this, &ShopButton::Construct);
}

void ShopButton::OnEnable() {
    _scaling->StartScale();
}

void ShopButton::OnPointerClick(PointerEvent&) {
    const Ref<PanelController> cardPanel = _characterPanelProvider->GetPanel()->GetPanelController();
    // A tap while the panel slides is dropped; the button stays and can be tapped again.
    if (cardPanel->IsMoving) return;
    cardPanel->HidePanelImmidatly();
    _characterMovement->PointerSwitcher_OnClickStatic();
    _cashZone->MoveToCashZone();
    _scaling->StopScale();
    OnClickShopButton();
}

void Package::Describe(Fields& fields) {
    fields.Inject(this, &Package::Construct);
}

void Package::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<FlyItem>()) return;
    _soundService->Play("SFX_packaging");
    // Finishing the last squash brings the bag back to full height. Otherwise a good that comes in
    // quickly would start from a half-squashed bag, and the bag would return only to that.
    _squash.Complete();
    _squash = tween::Scale(Owner(), kSquashedBag, kSquashSeconds).SetLoops(2, LoopType::Yoyo);
}
