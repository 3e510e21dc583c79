/*
 * Handles a trolley that is dragged, handed to a doll or parked, and keeps track of the goods in
 * it. A press, drag and release end in one of three ways: the panel opens, a doll takes the
 * trolley, or it drops to the floor. In multi-basket mode it is not dragged, and only a press
 * followed by a release counts. Goods sit in a fixed set of places, and counts are worked out from
 * these each time. Checkout and the pay game lock the trolley through static events.
 */
#include "game/supermarket/trolley/trolley.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/house/camera/scene_borders.h"
#include "game/supermarket/checkout/cash_zone.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/goods/goods_on_shelf.h"
#include "game/supermarket/list/progress_controller.h"
#include "game/supermarket/scene/aisle.h"
#include "game/supermarket/scene/supermarket_camera.h"
#include "game/supermarket/trolley/trolley_panel.h"

using namespace engine;
using Zelvaro::Map::CameraController;

ENGINE_COMPONENT(Trolley);

namespace {

constexpr Vec3 kParkingOffset{2.2f, 0.5f, 0.f};
constexpr float kPulseGrowth = 0.2f;
constexpr float kPulseSeconds = 0.2f;
/// A dragged trolley looks out for the shop's left end from its nose.
constexpr Vec2 kNose{-1.f, 0.f};
constexpr float kBorderSight = 3.f;
/// Just out of sight of that end, where it can be picked up again.
constexpr float kBorderMargin = kBorderSight - kNose.x + 0.2f;
constexpr float kOnTheFloor = 0.1f;

Ref<Zelvaro::SceneBorder> BorderInSightOf(Ref<SceneObject> trolley) {
    return Aisle::BorderToTheLeft(Vec2(trolley->Position()) + kNose, kBorderSight);
}

}  // namespace

void TrolleyPointsContainer::Describe(Fields& fields) {
    fields.Required("PlaceInTrolley", PlaceInTrolley);
    fields.Optional("IsFree", IsFree);
}

void TrolleyPointsContainer::SetFlyItem(Ref<::FlyItem> item) {
    FlyItem = item;
    // Kept in step with the item here, so places should be filled and emptied through this method;
    // FindFreePlace looks only at the flag.
    IsFree = !item;
    // Raised after the item is stored, so a listener that counts the goods already finds the new
    // one. Emptying a place raises nothing here; RemoveGood reports that itself.
    if (item) Owner->OnGoodAdded(Owner, item->Type());
}

bool TrolleyPointsContainer::Holds(Goods good) const {
    return FlyItem && FlyItem->Type() == good;
}

void Trolley::Describe(Fields& fields) {
    DragItem::Describe(fields);
    fields.Required("TrolleyPointsContainers", TrolleyPointsContainers);
    fields.Required("_visual", _visual);
    fields.Required("_helper", _helper);
    fields.Optional("_canOpenUiPanel", _canOpenUiPanel);
}

void Trolley::Awake() {
    // SetFlyItem raises its event through Owner, so the link must be made before any good is put
    // in.
    for (auto& place : TrolleyPointsContainers) place.Owner = this;
    _defaultScale = _visual->LocalScale();
}

void Trolley::OnEnable() {
    DragItem::OnEnable();
    ProgressController::OnCollectAllGoods += {this, &Trolley::SetInteractiveFalse};
    CashZone::OnStartMove += {this, &Trolley::OnCheckoutStart};
    GoodsOnShelf::OnTakeGood += {this, &Trolley::Pulse};
    CameraController::OnSwipeStart += {this, &Trolley::ForgetPress};
    // The pay game lifts the scene's lock, which is not meant for the trolleys.
    CameraControllerSupermarket::OnSwitchToCashMinigame += {this, &Trolley::SetInteractiveFalse};
}

void Trolley::LateInitialize() {
    _panel = GetService<TrolleyUIPanelController>();
}

void Trolley::OnDisable() {
    DragItem::OnDisable();
    ProgressController::OnCollectAllGoods.RemoveAllOf(this);
    CashZone::OnStartMove.RemoveAllOf(this);
    GoodsOnShelf::OnTakeGood.RemoveAllOf(this);
    CameraController::OnSwipeStart.RemoveAllOf(this);
    CameraControllerSupermarket::OnSwitchToCashMinigame.RemoveAllOf(this);
}

void Trolley::Update() {
    // Ends the drag once the shop's left end is within 3 units of the nose, so the trolley cannot
    // be pulled on past it.
    if (IsDragging() && BorderInSightOf(Owner())) ResetPointerDrag();
}

void Trolley::OnPointerDown(PointerEvent& event) {
    if (_isMultiBasketMode) {
        _isPressed = true;
    } else {
        DragItem::OnPointerDown(event);
    }
}

void Trolley::OnBeginDrag(PointerEvent& event) {
    if (_isMultiBasketMode) return;
    DragItem::OnBeginDrag(event);
    // Detaching waits for a real drag. A mere tap leaves the trolley with its doll, and
    // OnPointerUp then opens the panel instead of dropping it.
    if (_isInteractive && IsAttached()) _ownerDolly->DetachTrolley();
}

void Trolley::OnDrag(PointerEvent& event) {
    if (!_isMultiBasketMode) DragItem::OnDrag(event);
}

void Trolley::OnPointerUp(PointerEvent& event) {
    DragItem::OnPointerUp(event);
    if (!_isInteractive) return;
    // The exchange uses up the press, so one press opens the panel at most once, and a release
    // with no remembered press is ignored.
    if (_isMultiBasketMode && !std::exchange(_isPressed, false)) return;

    if (IsAttached()) {
        if (_canOpenUiPanel) _panel->ShowPanelFor(this);
    } else if (const auto doll = DollUnder(event.position); doll && doll->CanTakeTrolley()) {
        doll->AttachTrolley(this);
    } else {
        const auto border = BorderInSightOf(Owner());
        // Near the left end the trolley is put back at a fixed distance. The margin is 3 + 1 + 0.2
        // = 4.2, so with the border at x = -10 it lands at -5.8. Its nose is then at -6.8, which
        // is 3.2 from the border and beyond the 3 units at which Update would stop the next drag.
        MoveDown(border ? border->Owner()->Position().x + kBorderMargin : Owner()->Position().x);
        Owner()->SetLocalEulerAngles(Vec3(0.f));
    }
}

Ref<DollySupermaret> Trolley::DollUnder(Vec2 screenPoint) const {
    for (const auto& collider : Physics::OverlapPointAll(Camera::Main()->ScreenToWorld(screenPoint))) {
        // The trolley lies under the pointer as well, so its own collider is passed over.
        if (collider->Owner() == Owner()) continue;
        if (const auto doll = collider->GetComponentInParent<DollySupermaret>()) return doll;
    }
    return nullptr;
}

void Trolley::MoveDown(float x) {
    const Vec3 point{x, Owner()->Position().y, 0.f};
    Owner()->SetPosition(point);
    // The floor spans heights from -5 to -2. At -1.95 the trolley is 0.05 away and stays where it
    // is; at 1 it is 3 away and falls to -2.
    if (glm::distance(point, Aisle::RestingPlace(point)) <= kOnTheFloor) return;
    // Locked for the fall, so it cannot be grabbed while the tween is moving it. The callback
    // unlocks it on landing.
    SetInteractiveFalse();
    Aisle::DropToFloor(Owner()).OnComplete([this] {
        CallOnUpEvent();
        SetInteractiveTrue();
    });
}

// Returns a pointer to the place itself, so the caller can fill it, or null when the trolley is
// full.
TrolleyPointsContainer* Trolley::FindFreePlace() {
    const auto place = std::ranges::find_if(TrolleyPointsContainers, &TrolleyPointsContainer::IsFree);
    return place == TrolleyPointsContainers.end() ? nullptr : &*place;
}

int Trolley::GetGoodCount(Goods good) const {
    return static_cast<int>(
        std::ranges::count_if(TrolleyPointsContainers, [good](const auto& place) { return place.Holds(good); }));
}

std::vector<std::pair<Goods, int>> Trolley::GetAllGoodsWithCount() const {
    std::vector<std::pair<Goods, int>> counts;
    for (const auto& place : TrolleyPointsContainers) {
        if (!place.FlyItem) continue;
        const std::pair entry{place.FlyItem->Type(), GetGoodCount(place.FlyItem->Type())};
        // Places with the same good yield the same pair, so comparing whole pairs is enough to
        // list each good once. Places holding A, B, A give (A, 2), (B, 1), in order of first
        // appearance.
        if (!std::ranges::count(counts, entry)) counts.push_back(entry);
    }
    return counts;
}

void Trolley::RemoveGood(Goods good) {
    for (auto& place : TrolleyPointsContainers) {
        if (!place.Holds(good)) continue;
        // The item is hidden while the place still refers to it; the next line drops that
        // reference. Only the first match goes, and if there is none, no event is raised.
        place.FlyItem->Owner()->SetActive(false);
        place.SetFlyItem(nullptr);
        OnGoodRemoved(good);
        return;
    }
}

void Trolley::AssignToDolly(Ref<DollySupermaret> doll) {
    _ownerDolly = doll;
    // The parent has to be set first, because the position and angles that follow are relative to
    // it.
    Owner()->SetParent(doll->TolleyPosition());
    Owner()->SetLocalPosition(Vec3(0.f));
    Owner()->SetLocalEulerAngles(Aisle::kTurnedRound);
}

void Trolley::SetDeactivatePosition(Ref<DollySupermaret> doll) {
    Owner()->SetParent(nullptr);
    Owner()->SetPosition(doll->Owner()->Position() + kParkingOffset);
    // A negative scale would mirror the picture a second time, so the signs are dropped and the
    // turn alone decides which way it faces. Unlike ReleaseFromDolly, this method leaves
    // _ownerDolly set.
    Owner()->SetLocalScale(glm::abs(Owner()->LocalScale()));
    Owner()->SetEulerAngles(Aisle::kTurnedRound);
}

void Trolley::ReleaseFromDolly() {
    _ownerDolly = nullptr;
    Owner()->SetParent(nullptr);
}

void Trolley::Pulse() {
    // Every enabled trolley hears that a good was taken, but only the active customer's should
    // react.
    if (!IsAttached() || !_ownerDolly->IsActiveCharacter()) return;
    _pulse.Kill();
    // Back to the resting size first, so that goods taken in quick succession do not make it grow
    // further each time. From a scale of 1 it swells to 1.2 and returns, 0.2 seconds each way.
    _visual->SetLocalScale(_defaultScale);
    _pulse = tween::Scale(_visual, _defaultScale.x + kPulseGrowth, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
}

void Trolley::OnCheckoutStart() {
    // A trolley without a doll is left as it is.
    if (IsAttached()) SetInteractiveFalse();
}
