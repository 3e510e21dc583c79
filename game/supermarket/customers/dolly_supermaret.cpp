/*
 * Moves a supermarket doll by drag, walk and drop, and ties her to a trolley and to the turn of
 * the active customer. The three movements drive the same object, so a new one first ends those
 * that could fight it, and a release, a border and a finished walk all end in MoveDown. The basket
 * provider says whose turn it is, and each doll reacts to its change event for herself. Events
 * from the till, the list and the camera stop her or lock her.
 */
#include "game/supermarket/customers/dolly_supermaret.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/house/camera/scene_borders.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/supermarket/checkout/cash_zone.h"
#include "game/supermarket/list/progress_controller.h"
#include "game/supermarket/scene/aisle.h"
#include "game/supermarket/scene/supermarket_camera.h"
#include "game/supermarket/trolley/trolley.h"

using namespace engine;
using Zelvaro::Map::CameraController;

ENGINE_COMPONENT(DollySupermaret);

namespace {

/// The height at which she walks in.
constexpr float YPos = -3.89f;
constexpr float kBorderSight = 1.f;
constexpr float kBorderMargin = 3.f;
/// How long before the end of a walk she starts to stop.
constexpr float kBrakingSeconds = 0.15f;

// Shares of the screen's width, inwards from the side that she comes from.
constexpr float kWalkStart = -0.2f;
constexpr float kWalkEnd = 0.25f;
constexpr float kShortWalkEnd = 0.15f;

}  // namespace

void DollySupermaret::Describe(Fields& fields) {
    CharacterDrag::Describe(fields);
    fields.Optional("_boxCollider", _boxCollider);
    fields.Required("_trolleyPosition", _trolleyPosition);
    fields.Required("_basketCloud", _basketCloud);
    fields.Optional("UseNewWalkingLogic", UseNewWalkingLogic);
    fields.Optional("_walkingAnimationDuration", _walkingAnimationDuration);
    fields.Inject(this, &DollySupermaret::Construct);
}

void DollySupermaret::Construct(Ref<IBasketProvider> basketProvider) {
    _basketProvider = basketProvider;
    _basketProvider->OnActiveCustomerChanged += {this, &DollySupermaret::OnCustomerChanged};
}

void DollySupermaret::Awake() {
    _animator = GetComponent<CharacterAnimatorController>();
    OnClickDown += {this, &DollySupermaret::OnPressed};
    OnClickUpCharacterDrag += {this, &DollySupermaret::OnReleased};
}

void DollySupermaret::OnEnable() {
    CharacterDrag::OnEnable();
    CashZone::OnStartMove += {this, &DollySupermaret::GoToTill};
    ProgressController::OnCollectAllGoods += {this, &DollySupermaret::OnOrderComplete};
    CameraController::OnDragItemReachSceneBorder += {this, &DollySupermaret::OnReachedBorder};
    // A walk or a drop that went on would pull her back from where the jump puts her.
    PointerSwitcher::OnClickStatic += {this, &DollySupermaret::StopMoving};
    // The pay game lifts the scene's lock, which is not meant for her.
    CameraControllerSupermarket::OnSwitchToCashMinigame += {this, &DollySupermaret::SetInteractiveFalse};
    _basketCloud->SetActive(!IsHoldingTrolley());
}

void DollySupermaret::OnDisable() {
    CharacterDrag::OnDisable();
    CashZone::OnStartMove.RemoveAllOf(this);
    ProgressController::OnCollectAllGoods.RemoveAllOf(this);
    CameraController::OnDragItemReachSceneBorder.RemoveAllOf(this);
    PointerSwitcher::OnClickStatic.RemoveAllOf(this);
    CameraControllerSupermarket::OnSwitchToCashMinigame.RemoveAllOf(this);
}

void DollySupermaret::Update() {
    // The two modes exclude each other: the new one walks her back into view, the old one only
    // stops a drag at the left border.
    if (UseNewWalkingLogic) {
        KeepInView();
    } else if (_isDraging) {
        StopAtLeftBorder();
    }
}

void DollySupermaret::AttachTrolley(Ref<Trolley> trolley) {
    if (!CanTakeTrolley()) return;
    // The trolley is stored before the provider is told, so that OnCustomerChanged already finds
    // her holding it. The call is forced because she may be the active customer already, and the
    // listeners must still hear of the trolley.
    _currentTrolley = trolley;
    trolley->AssignToDolly(this);
    if (_basketProvider) _basketProvider->SetActiveCustomerForce(this);
    UpdateVisualState(true);
}

void DollySupermaret::DetachTrolley() {
    if (!IsHoldingTrolley()) return;
    // The field is emptied before the trolley is released, so whatever the release sets off sees
    // her without one.
    std::exchange(_currentTrolley, nullptr)->ReleaseFromDolly();
    UpdateVisualState(false);
}

void DollySupermaret::UpdateVisualState(bool isHolding) {
    PointerBase::SetCharacter(IsActiveCharacter() ? Owner() : nullptr);
    Stand(isHolding);
    _basketCloud->SetActive(!isHolding);
}

void DollySupermaret::Stand(bool isHolding) {
    _animator->SetAnimation(isHolding ? AnimatorParameters::Сarrying : AnimatorParameters::Idle2);
}

void DollySupermaret::MoveDown(float x) {
    SetDeafultOrder();
    Owner()->SetPosition({x, Owner()->Position().y, 0.f});
    SetInteractiveFalse();
    // Killed and not completed: the old drop's callback would make her interactive in the middle
    // of the new drop.
    _settleTween.Kill();
    // She can be touched again only once she has landed, and not at all after the order is
    // complete.
    _settleTween = Aisle::DropToFloor(Owner()).OnComplete([this] { SetInteractive(!_isFinal); });
    // Sent as the drop begins, not when she lands.
    OnMoveDown(Owner());
}

void DollySupermaret::OnPressed() {
    _isDraging = true;
    // A doll who comes out of the panel after the list is complete must not take the finished customer's turn.
    const bool mayShop = !GlobalSceneInteractionController::isGlobalLockInteractive;
    // The unforced call, so pressing the doll whose turn it is already disturbs nobody.
    if (IsMultiBasketMode && mayShop && _basketProvider) _basketProvider->SetActiveCustomer(this);
    InterruptWalk();
}

void DollySupermaret::OnReleased() {
    _isDraging = false;
    MoveDown(Owner()->Position().x);
}

void DollySupermaret::OnCustomerChanged() {
    // The subscription made in Construct is not taken off in OnDisable, so a disabled doll still
    // gets here.
    if (!IsActiveAndEnabled()) return;
    if (IsHoldingTrolley() && IsActiveCharacter()) {
        _currentTrolley->AssignToDolly(this);
    } else if (IsHoldingTrolley()) {
        _currentTrolley->SetDeactivatePosition(this);
    }
    InterruptWalk();
    // Any doll may clear the pointer when nobody is active, but only the active one sets it, so
    // the order in which the dolls hear the event does not matter.
    if (!ActiveCustomerOf(_basketProvider)) PointerBase::SetCharacter(nullptr);
    if (IsActiveCharacter()) PointerBase::SetCharacter(Owner());
}

void DollySupermaret::OnReachedBorder(Ref<DragItem> item, Ref<SceneObject> border, bool isRight) {
    // Every enabled doll hears of every dragged item, and only the one concerned may move.
    if (UseNewWalkingLogic || item != this) return;
    // Puts her 3 units inside the border: a right border at 20 gives 17, a left one at 0 gives 3.
    MoveDown(border->Position().x + (isRight ? -kBorderMargin : kBorderMargin));
}

void DollySupermaret::OnOrderComplete() {
    SetInteractiveFalse();
    // Set before OnReleased, so that the drop it starts ends with her still locked.
    _isFinal = true;
    // She will not hear the finger let go, and would hang in the air.
    if (_isDraging) OnReleased();
}

void DollySupermaret::GoToTill(Ref<SceneObject> cashPoint) {
    // Every doll stops, but only the active one with a trolley goes to the till. She must be still
    // first, or a running tween would pull her away again.
    StandStill();
    if (IsHoldingTrolley() && IsActiveCharacter()) Owner()->SetPosition(cashPoint->Position());
}

void DollySupermaret::StandStill() {
    StopMoving();
    // Comes last, because completing a drop runs its callback, which can make her interactive
    // again.
    SetInteractiveFalse();
}

void DollySupermaret::StopMoving() {
    InterruptWalk();
    // Completed, unlike the walk, so that she ends on the floor and not in the air.
    _settleTween.Complete();
}

void DollySupermaret::StopAtLeftBorder() {
    const auto border = Aisle::BorderToTheLeft(Owner()->Position(), kBorderSight);
    if (!border) return;
    // The drag is ended from here while the finger is still down, so both the flag and the
    // pointer's hold are cleared before she drops.
    _isDraging = false;
    ResetPointerDrag();
    MoveDown(border->Owner()->Position().x + border->Offset());
}

void DollySupermaret::KeepInView() {
    _checkTimer += Time::Delta();
    if (_checkTimer < _checkInterval) return;
    _checkTimer = 0.f;
    if (!IsActiveCharacter() || !isInteractive() || _isDraging || _isWalking || CameraController::IsMoving()) return;
    // The middle of the screen decides: at 1.3 she comes in from the right, at -0.2 from the left.
    // A doll in full view is left alone by the call itself.
    AppearFromCameraSide(Camera::Main()->WorldToViewport(Owner()->Position()).x > 0.5f);
}

std::optional<Rect> DollySupermaret::ViewportBounds() const {
    if (!_boxCollider) return std::nullopt;
    const auto camera = Camera::Main();
    const Rect bounds = _boxCollider->Bounds();
    return Rect::FromMinMax(camera->WorldToViewport(bounds.Min()), camera->WorldToViewport(bounds.Max()));
}

bool DollySupermaret::IsFullyInView() const {
    const auto bounds = ViewportBounds();
    // Without a collider she counts as fully in view, so she never walks in. Bounds from 0.9 to
    // 1.1 are partly in view, and those from 1.2 to 1.4 not at all.
    return !bounds || (bounds->Min().x >= 0.f && bounds->Max().x <= 1.f);
}

bool DollySupermaret::IsPartlyInView() const {
    const auto bounds = ViewportBounds();
    return bounds && bounds->Max().x >= 0.f && bounds->Min().x <= 1.f;
}

void DollySupermaret::AppearFromCameraSide(bool fromRight) {
    if (IsFullyInView()) return;
    const bool isShortWalk = IsPartlyInView();
    // Mirrors a share for the right side: -0.2 becomes 1.2, just off the screen, and 0.25 becomes
    // 0.75. From the left the shares are used as they are.
    const auto worldX = [fromRight](float share) {
        return Camera::Main()->ViewportToWorld({fromRight ? 1.f - share : share, 0.f}).x;
    };

    // Has to come before the flag and the turn are set, as it clears the one and undoes the other.
    StopWalking();
    _isWalking = true;
    _animator->SetAnimation(AnimatorParameters::WalkSide);
    if (fromRight) Owner()->SetEulerAngles(Aisle::kTurnedRound);
    // A doll who is partly in view starts from where she stands, so that she is not seen to jump.
    if (!isShortWalk) Owner()->SetPositionXY({worldX(kWalkStart), YPos});

    // With a duration of 2 the long walk takes 2 seconds and starts to stop at 1.85; the short one
    // takes 1 and starts at 0.85.
    const float seconds = isShortWalk ? _walkingAnimationDuration / 2.f : _walkingAnimationDuration;
    if (seconds > kBrakingSeconds) {
        _stopTween =
            tween::DelayedCall(this, seconds - kBrakingSeconds, {this, &DollySupermaret::PlayStopAnimation}, false);
    } else {
        // The walk is no longer than the braking, so she starts to stop at once.
        PlayStopAnimation();
    }
    _walkTween = tween::MoveX(Owner(), worldX(isShortWalk ? kShortWalkEnd : kWalkEnd), seconds)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] {
                         StopWalking();
                         MoveDown(Owner()->Position().x);
                     });
}

void DollySupermaret::PlayStopAnimation() {
    if (!_isWalking) return;
    _animator->SetAnimation(AnimatorParameters::WalkStop)->animationCallback = {
        this, [this] { _animator->SetAnimation(AnimatorParameters::Idle2); }};
}

void DollySupermaret::StopWalking() {
    // Killing skips the completion callback, so a walk that is cut short does not drop her by
    // itself.
    _walkTween.Kill();
    _stopTween.Kill();
    // The rotation is put back only if she was walking, so a repeated call leaves it alone.
    if (std::exchange(_isWalking, false)) Owner()->SetRotation(_startRotation);
}

void DollySupermaret::InterruptWalk() {
    // Must come before StopWalking, which clears the flag tested here; otherwise she would go on
    // stepping on the spot.
    if (_isWalking) Stand(IsHoldingTrolley());
    StopWalking();
}
