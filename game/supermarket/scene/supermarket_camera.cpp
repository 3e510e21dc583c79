/*
 * Moves the camera between aisle, till and pay game, and announces each arrival with a static
 * event that starts the next stage. CashZone::OnStartMove brings it to the till,
 * SwitchToCashMinigame cuts to the pay game, and CashTarget::OnCollectCash starts the way back,
 * after which CashMinigame ends the visit. In the aisle it follows whatever is being dragged,
 * until that is let go. A separate button component scrolls to the active customer.
 */
#include "game/supermarket/scene/supermarket_camera.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/container/di_container.h"
#include "game/flow/contexts/providers.h"
#include "game/flow/features/camera/camera_components.h"
#include "game/house/camera/camera_depth.h"
#include "game/interaction/dolls/panel/card.h"
#include "game/supermarket/checkout/cash_zone.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/pay/cash_minigame.h"
#include "game/supermarket/pay/cash_target.h"
#include "services/remote/remote_value.h"

using namespace engine;

ENGINE_COMPONENT(CameraControllerSupermarket);
ENGINE_COMPONENT(MoveCameraToActiveCharacter);
ENGINE_COMPONENT(SupermarketZonePointer);

namespace {

using Self = CameraControllerSupermarket;

constexpr float kToTillSeconds = 0.5f;
/// The child sees the last coin in its place before the view changes.
constexpr float kPaidSeconds = 1.f;

// Takes only x and y from the marker; the depth is the camera's own, so a marker's z has no effect
// on the view.
Vec3 ViewOf(Ref<SceneObject> point) {
    return {Vec2(point->Position()), kCameraDepth};
}

}  // namespace

void CameraControllerSupermarket::Describe(Fields& fields) {
    CameraController::Describe(fields);
    fields.Required("_mainScene", _mainScene);
    fields.Required("_cashMinigame", _cashMinigame);
    fields.Required("_mainMinigameSprite", _mainMinigameSprite);
    fields.Required("_cashMinigameSprite", _cashMinigameSprite);
    fields.Required("cameraFitSprite", cameraFitSprite);
    fields.Optional("_UIToDisable", _UIToDisable);
    fields.Required("_minigameCanvas", _minigameCanvas);
    fields.Optional("_UIToEnable", _UIToEnable);
}

void CameraControllerSupermarket::OnEnable() {
    CameraController::OnEnable();
    // These events are static and outlive the component, so each subscription here needs its
    // counterpart in OnDisable.
    DragItem::OnClickDownStatic += {this, &Self::Follow};
    Card::OnClickDownStatic += {this, &Self::Follow};
    DragItem::OnClickUpStatic += {this, &Self::StopFollowing};
    Card::OnClickUpStatic += {this, &Self::StopFollowing};
    DollySupermaret::OnMoveDown += {this, &Self::StopFollowing};
    CashZone::OnStartMove += {this, &Self::SetCameraToCashZone};
    CashTarget::OnCollectCash += {this, &Self::SwitchToMainScene};
}

void CameraControllerSupermarket::Start() {
    CameraController::Start();
    _camera = Camera::Main();
}

void CameraControllerSupermarket::OnDisable() {
    CameraController::OnDisable();
    DragItem::OnClickDownStatic.RemoveAllOf(this);
    Card::OnClickDownStatic.RemoveAllOf(this);
    DragItem::OnClickUpStatic.RemoveAllOf(this);
    Card::OnClickUpStatic.RemoveAllOf(this);
    DollySupermaret::OnMoveDown.RemoveAllOf(this);
    CashZone::OnStartMove.RemoveAllOf(this);
    CashTarget::OnCollectCash.RemoveAllOf(this);
}

Tween CameraControllerSupermarket::PanTo(float x, float seconds) {
    Vec3 point = Owner()->Position();
    point.x = x;
    return MoveTo(point, seconds);
}

void CameraControllerSupermarket::SetCameraToCashZone(Ref<SceneObject>) {
    SetDragItemStaus(::CameraState::NonMovable);
    SetInteractiveFalse();
    // The event waits for the end of the glide, so its listeners start with the till in view. The
    // cash point passed in is not used; the view comes from _mainScene.
    MoveTo(ViewOf(_mainScene), kToTillSeconds).OnComplete([] { OnSwitchToCassa(); });
}

void CameraControllerSupermarket::SwitchToCashMinigame() {
    for (const auto& object : _UIToDisable) object->SetActive(false);
    _minigameCanvas->SetActive(true);
    for (const auto& item : _UIToEnable) item->MoveToTerget();

    // The unlock is for the money, but it reaches the camera too.
    GlobalSceneInteractionController::EnableSceneInteractionStatic();
    SetInteractiveFalse();

    CutTo(_cashMinigame, _cashMinigameSprite);
    // Raised last, when the canvas is on and the view has changed. The trolleys lock themselves on
    // this event, so it also has to follow the unlocking above, which would otherwise undo their
    // lock.
    OnSwitchToCashMinigame();
}

Routine CameraControllerSupermarket::ReturnToTill() {
    co_await Seconds(kPaidSeconds);
    _minigameCanvas->SetActive(false);
    CutTo(_mainScene, _mainMinigameSprite);
    // Takes back the unlock made for the pay game, so the scene is locked again before the
    // listeners of the next event run.
    GlobalSceneInteractionController::DisableSceneInteractionStatic();
    OnSwitchToMainMinigame();
}

void CameraControllerSupermarket::CutTo(Ref<SceneObject> point, Ref<SpriteRenderer> background) {
    // Position and background change together, without a tween. The fit sprite has to match the
    // new place, as the two views have backgrounds of their own.
    _camera->Owner()->SetPosition(ViewOf(point));
    cameraFitSprite->SetSprite(background);
}

void CameraControllerSupermarket::SetCameraToBeautySalonZone(Ref<SceneObject> border) {
    rightBorder()->SetPosition(border->Position());
}

void MoveCameraToActiveCharacter::Describe(Fields& fields) {
    fields.Required("_cameraController", _cameraController);
    fields.Optional("_moveDuration", _moveDuration);
    fields.Optional("_remoteBoolValueSO", _remoteBoolValueSO);
}

void MoveCameraToActiveCharacter::LateInitialize() {
    _basketProvider = GetService<IBasketProvider>();
    _camera = GetService<ICameraProvider>()->GetCamera();
}

void MoveCameraToActiveCharacter::Move() {
    // With no remote value set the button works; only a value that is present and false turns it
    // off.
    if (_remoteBoolValueSO && !_remoteBoolValueSO->Value()) return;
    const auto customer = ActiveCustomerOf(_basketProvider);
    if (!customer) return;
    // Starts from the camera's present position and replaces x alone, so height and depth stay as
    // they are.
    Vec3 point = _camera->Owner()->Position();
    point.x = customer->Owner()->Position().x;
    _cameraController->MoveTo(point, _moveDuration);
}
