/*
 * Runs the tutorial as a chain of handlers: a step shows the hand or plays a line, and the event
 * or the end of the line starts the next. Both kinds of visit share the steps from the panel
 * button to the taken doll, where a default visit ends. The first visit goes on through ClosePanel
 * and the zone switcher to a loop over _goodsOnShelvesTutorial, which shrinks as goods fly to the
 * trolley, and then to the till. Initialize has to come first, since it fetches the basket
 * provider through which the doll and the trolley are found.
 */
#include "game/supermarket/tutorial/finger_tutorial_supermarket.h"

#include "core/analytics/analytics_front.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/flow/audio/sound_service.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/panels/panel_controller.h"
#include "game/supermarket/checkout/cash_zone.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/customers/heroine.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/goods/goods_on_shelf.h"
#include "game/supermarket/list/order_controller.h"
#include "game/supermarket/pay/cash_target.h"
#include "game/supermarket/scene/supermarket_camera.h"
#include "game/supermarket/trolley/trolley.h"
#include "services/analytics/analytics_manager.h"

using namespace engine;
using Zelvaro::Supermarket::ShopButton;

ENGINE_COMPONENT(FingerTutorialSupermarket);

namespace {

using Self = FingerTutorialSupermarket;
using GameAnalytics = Game::Scripts::AppMetrica::AnalyticsManager;

constexpr Vec3 kUpsideDown{0.f, 0.f, 180.f};
constexpr Vec3 kBelowButton{0.f, -1.f, 0.f};
constexpr Vec3 kBelowButtonFirstVisit{0.f, -0.5f, 0.f};
constexpr Vec3 kAboveCard{0.f, 3.5f, 0.f};
constexpr Vec3 kAboveCardFirstVisit{0.f, 1.5f, 0.f};
constexpr std::size_t kMiddleCard = 2;
constexpr float kGesturesInARow = 2.f;

constexpr float kPanelLockDelay = 0.2f;
constexpr float kBeforeShelvesSeconds = 2.f;
/// How far short of a good the doll and the camera stop.
constexpr float kDollDistance = 5.f;
constexpr float kCameraDistance = 2.f;
constexpr float kLeadSeconds = 0.5f;
/// Time for the narrator to finish before the good can be taken.
constexpr float kListenSeconds = 3.f;
constexpr float kSwipeSeconds = 0.5f;
constexpr float kSwipeRestSeconds = 1.f;

void LogStep(const std::string& step) {
    WEQ::AnalyticsManager::Log("Tutorial", step);
}

}  // namespace

void FingerTutorialSupermarket::Describe(Fields& fields) {
    fields.Required("_finger", _finger);
    fields.Required("_cameraController", _cameraController);
    fields.Required("_beautySalonPointerSwitchers", _beautySalonPointerSwitchers);
    fields.Optional("_pointerSwitchers", _pointerSwitchers);
    fields.Required("_beautySalonRightBorder", _beautySalonRightBorder);
    fields.Required("_goodsOnShelvesTutorial", _goodsOnShelvesTutorial);
    fields.Required("_orderController", _orderController);
    fields.Required("_supermarketZonePointer", _supermarketZonePointer);
    fields.Required("_tibloSupermarket", _tibloSupermarket);
    fields.Inject(this, &Self::Construct);
}

void FingerTutorialSupermarket::Construct(Ref<ICharacterPanelProvider> characterPanelProvider,
                                          Ref<ISoundService> soundService, Ref<DiContainer> container) {
    _characterPanelProvider = characterPanelProvider;
    _soundService = soundService;
    _container = container;
}

void FingerTutorialSupermarket::StartDefaultTutorial() {
    _isFirstTutorial = false;
    PointAtPanelButton(kBelowButton);
}

void FingerTutorialSupermarket::StartFirstTutorial() {
    _isFirstTutorial = true;
    _tibloSupermarket->Owner()->SetActive(false);
    Say("nar_tb_zv-10");
    _characterPanelProvider->GetPanel()->CreateCharacterButton()->SetEnabled(false);
    LogStep("StartFirstTutorialInSupermarket");
    GoodsOnShelf::OnTakeGood += {this, &Self::ShowTrolleyHelper};

    for (const auto& arrows : _supermarketZonePointer->GetComponents<SupermarketZonePointer>())
        arrows->SetEnabled(false);
    _supermarketZonePointer->SetActive(false);
    for (const auto& switcher : _pointerSwitchers) switcher->Owner()->SetActive(false);

    PointAtPanelButton(kBelowButtonFirstVisit);
    if (const auto trolley = ActiveTrolleyOf(_basketProvider)) trolley->DisableUIBasketPanel();
}

void FingerTutorialSupermarket::PointAtPanelButton(Vec3 offset) {
    const Ref<CharacterPanel> panel = _characterPanelProvider->GetPanel();
    const Ref<CharacterPanelButton> button = panel->OpenCharacterPanelButton();
    button->OnClickButton += {this, &Self::OnPanelOpened};
    panel->OnTakePers += {this, &Self::OnDollTaken};
    _characterPanelController = panel->GetPanelController();
    _cameraController->SetInteractiveFalse();

    // The panel has only just been made, and has no layout yet.
    Canvas::ForceUpdate();
    // The hand is turned half round to point from below the button; OnPanelOpened turns it back
    // for the cards.
    _finger->Owner()->SetEulerAngles(kUpsideDown);
    ShowHandAt(button->Owner()->Position() + offset, FingerAnimation::Tap);
}

void FingerTutorialSupermarket::OnPanelOpened() {
    // The handler stays on the button, so it also runs when the panel is opened again after a doll
    // has been taken; no hint is shown then.
    if (_isTutorialComplete) return;
    _finger->Owner()->SetEulerAngles(Vec3(0.f));
    _finger->Hide();
    const auto& cards = _characterPanelProvider->GetPanel()->CharacterCards();
    if (cards.empty()) return;

    _characterPanelController->SetInteractiveFalse();
    if (_isFirstTutorial) {
        // The last doll is the active customer.
        for (const auto& card : cards) card->SetEnabled(card == cards.back());
        ShowHandAt(cards.back()->Owner()->Position() + kAboveCardFirstVisit, FingerAnimation::Swipe_Up);
    } else {
        // Index 2 is the third card, the middle one of five. With two cards, 2 > 2 is false and
        // the first card is used, so the index stays in range.
        const auto card = cards[cards.size() > kMiddleCard ? kMiddleCard : 0];
        ShowHandAt(card->Owner()->Position() + kAboveCard, FingerAnimation::Swipe_Up);
    }
}

void FingerTutorialSupermarket::OnDollTaken() {
    // exchange stores true and gives back the old value: the first doll passes, and another
    // returns here as long as the flag is set.
    if (std::exchange(_isTutorialComplete, true)) return;
    _finger->Hide();
    _cameraController->SetInteractive(!_isFirstTutorial);
    _characterPanelController->SetInteractiveTrue();
    _orderController->ShowOrder();
    if (!_isFirstTutorial) return;
    _characterPanelController->HidePanelImmidatly();
    StartRoutine(ClosePanel());
}

Routine FingerTutorialSupermarket::ClosePanel() {
    // Every good is locked at once, and LeadToNextGood later unlocks them one at a time. The
    // narrator's line starts 0.2 + 2 = 2.2 seconds after this.
    for (const auto& good : FindAll<GoodsOnShelf>()) good->SetInteractiveFalse();
    if (const auto trolley = ActiveTrolleyOf(_basketProvider)) trolley->SetInteractiveFalse();
    co_await Seconds(kPanelLockDelay);
    _characterPanelController->SetInteractiveFalse();
    // OnDollTaken set this at the end of the panel steps, but on the first visit the goods are
    // still to come. OnAllGoodsFound sets it again.
    _isTutorialComplete = false;
    co_await Seconds(kBeforeShelvesSeconds);
    Say("nar_tb_zv-11").OnComplete({this, &Self::PointAtSwitcher});
}

void FingerTutorialSupermarket::PointAtSwitcher() {
    const Ref<SceneObject> switcher = _beautySalonPointerSwitchers->Owner();
    switcher->SetActive(true);
    // The switcher has only just been switched on, so the layout is brought up to date before its
    // position is read for the hand.
    Canvas::ForceUpdate();
    _finger->Hide();
    ShowHandAt(switcher->Position(), FingerAnimation::Tap);
    _beautySalonPointerSwitchers->OnClick += {this, &Self::OnSwitcherClicked};
    GameAnalytics::SendTutorialEvent("market_go_to_goods");
    LogStep("CharacterMovedFromPanelSupermarket");
}

void FingerTutorialSupermarket::OnSwitcherClicked() {
    _finger->Hide();
    // One press is enough: a second would subscribe to FlyItem again, and each good would then be
    // handled twice.
    _beautySalonPointerSwitchers->OnClick.RemoveAllOf(this);
    _beautySalonPointerSwitchers->Owner()->SetActive(false);
    _cameraController->SetInteractiveTrue();
    _cameraController->SetCameraToBeautySalonZone(_beautySalonRightBorder);
    LogStep("CharacterMovedToProducts");

    FlyItem::OnMoveToTrolley += {this, &Self::OnGoodFlies};
    FlyItem::OnMoveToTrolley += {this, &Self::HideTrolleyHelper};
    LeadToNextGood();
    DragItem::OnClickDownStatic += {this, &Self::OnItemPressed};
}

void FingerTutorialSupermarket::LeadToNextGood() {
    const Ref<DollySupermaret> doll = ActiveCustomerOf(_basketProvider);
    if (_goodsOnShelvesTutorial.empty() || !doll) return;
    const Ref<GoodsOnShelf> good = _goodsOnShelvesTutorial.front();
    const float x = good->Owner()->Position().x;

    _cameraController->SetInteractiveFalse();
    _cameraController->SetDragItemStaus(CameraState::Freaze);
    doll->StandStill();
    // For a good at x = 20 the doll ends at 15 and the camera at 18, both in half a second. The
    // line about the good waits for the pan to end.
    tween::MoveX(doll->Owner(), x - kDollDistance, kLeadSeconds);
    _cameraController->PanTo(x - kCameraDistance, kLeadSeconds).OnComplete({this, [this] { Say("nar_tb_zv-12"); }});

    // A call left from the good before could otherwise unlock that one, or bring the hand out too
    // early. The new calls fire 3 seconds from now, counted from the start of the move, so about
    // 2.5 seconds remain once the pan is over.
    _delayedCallUnlockGood.Kill();
    _delayedCallShowFinger.Kill();
    _delayedCallUnlockGood = tween::DelayedCall(good, kListenSeconds, [good] {
        good->SetInteractiveTrue();
        good->StartScale();
    });
    _delayedCallShowFinger = tween::DelayedCall(this, kListenSeconds, {this, &Self::SwipeToTrolley});
}

void FingerTutorialSupermarket::SwipeToTrolley() {
    const Ref<Trolley> trolley = ActiveTrolleyOf(_basketProvider);
    if (_goodsOnShelvesTutorial.empty() || !trolley) return;
    trolley->HideHelper();
    _finger->SwipeFinger(_goodsOnShelvesTutorial.front()->Owner()->Position(), trolley->Owner()->Position(),
                         kSwipeSeconds, kSwipeRestSeconds);
    // Clears both touch handlers before adding one. OnSwitcherClicked may already have subscribed
    // OnItemPressed, and a second copy would run it twice for one press. From here on a press
    // hides the hand and the release after it brings the hand back.
    StopFollowingTouches();
    DragItem::OnClickDownStatic += {this, &Self::OnItemPressed};
}

void FingerTutorialSupermarket::OnItemPressed() {
    _finger->Hide();
    ShowTrolleyHelper();
    StopFollowingTouches();
    // While an item is held only its release matters; SwipeToTrolley then goes back to waiting for
    // a press.
    DragItem::OnClickUpStatic += {this, &Self::SwipeToTrolley};
}

void FingerTutorialSupermarket::OnGoodFlies(Goods good) {
    _finger->Hide();
    const auto found =
        std::ranges::find(_goodsOnShelvesTutorial, good, [](const auto& onShelf) { return onShelf->GoodSO().Goods(); });
    if (found == _goodsOnShelvesTutorial.end()) {
        // A spare copy must not use up a place that the list needs.
        for (auto& place : ActiveTrolleyOf(_basketProvider)->TrolleyPointsContainers) {
            if (place.Holds(good)) place.IsFree = true;
        }
        return;
    }

    (*found)->SetInteractiveFalse();
    (*found)->StopScale();
    // erase makes found invalid, so the good on the shelf is locked and its scaling stopped before
    // this. With three goods listed, the first two lead on to another good, and the third leaves
    // the list empty and opens the way to the till.
    _goodsOnShelvesTutorial.erase(found);
    LogStep("AddItemInTrolley");
    if (_goodsOnShelvesTutorial.empty()) {
        OnAllGoodsFound();
    } else {
        // The next good is offered when this line ends, not while it is spoken.
        Say("nar_tb_zv-13").OnComplete({this, &Self::LeadToNextGood});
    }
}

void FingerTutorialSupermarket::OnAllGoodsFound() {
    LogStep("AllItemsMovedInTrolley");
    GameAnalytics::SendTutorialEvent("market_go_to_checkout");
    _isTutorialComplete = true;
    _delayedCallShowFinger.Kill();
    // Called directly, so that hiding the helper does not depend on its OnMoveToTrolley handler,
    // which is removed next, while that event may still be running.
    HideTrolleyHelper();
    FlyItem::OnMoveToTrolley.RemoveAllOf(this);
    StopFollowingTouches();
    ShopButton::OnClickShopButton += {this, &Self::OnCheckoutStarted};
    Say("nar_tb_zv-14");
}

void FingerTutorialSupermarket::OnCheckoutStarted() {
    _tibloSupermarket->Owner()->SetActive(true);
    LogStep("CharacterMovedToCashZone");
    ShopButton::OnClickShopButton.RemoveAllOf(this);
    CashTarget::OnCollectCash += {this, &Self::OnPaid};
    _characterPanelController->SetInteractiveFalse();
    // Ends the line begun in OnAllGoodsFound if the child gets to the till before it is over.
    _playingSound.Stop();
}

void FingerTutorialSupermarket::OnPaid() {
    CashTarget::OnCollectCash.RemoveAllOf(this);
    Say("nar_tb_zv-16");
}

void FingerTutorialSupermarket::ShowHandAt(Vec3 position, FingerAnimation gesture) {
    _finger->Owner()->SetPosition(position);
    _finger->ShowRepeatly(gesture, kGesturesInARow);
}

void FingerTutorialSupermarket::ShowTrolleyHelper() {
    if (const auto trolley = ActiveTrolleyOf(_basketProvider)) trolley->ShowHelper();
}

void FingerTutorialSupermarket::HideTrolleyHelper() {
    if (const auto trolley = ActiveTrolleyOf(_basketProvider)) trolley->HideHelper();
}

void FingerTutorialSupermarket::StopFollowingTouches() {
    DragItem::OnClickDownStatic.RemoveAllOf(this);
    DragItem::OnClickUpStatic.RemoveAllOf(this);
}

PlayingSound FingerTutorialSupermarket::Say(const std::string& line) {
    _playingSound.Stop();
    // The handle is kept so that the next line can stop this one, and returned so that a caller
    // can hang the next step on its end.
    return _playingSound = _soundService->PlayVoice(line);
}
