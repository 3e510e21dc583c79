/*
 * Carries one copy of a good through its states. A drag takes it from None to Drag, touching the
 * active trolley switches it to UpperTrolley and back, and the release goes through SetOff, which
 * chooses FlyToTrolley or FlyBack. Update then moves it until it arrives, either in its place in
 * the trolley or switched off for the pool. While it flies after a release or lies in a trolley it
 * is not interactive, which keeps touches and triggers from changing its state.
 */
#include "game/supermarket/goods/fly_item.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/sound_service.h"
#include "game/supermarket/trolley/trolley.h"

using namespace engine;

ENGINE_COMPONENT(FlyItem);

namespace {

/// The share of the remaining way that a flight covers in a second.
constexpr float kFlightRate = 4.f;
// Each frame covers only a share of what is left, so the flight needs a distance at which it
// counts as over. From 4 units away that takes about one and a half seconds.
constexpr float kArrived = 0.01f;
constexpr float kSomersault = 360.f;

}  // namespace

void FlyItem::Describe(Fields& fields) {
    DragItem::Describe(fields);
    fields.Required("_spriteRenderer", _spriteRenderer);
    fields.Optional("_soundOnTake", _soundOnTake);
    fields.Inject(this, &FlyItem::Construct);
}

void FlyItem::Construct(Ref<ISoundService> soundService, Ref<IBasketProvider> basketProvider) {
    _soundService = soundService;
    _basketProvider = basketProvider;
}

void FlyItem::OnEnable() {
    DragItem::OnEnable();
    GlobalSceneInteractionController::OnDisableSceneInteraction += {this, &FlyItem::SlipFromFinger};
}

void FlyItem::OnDisable() {
    DragItem::OnDisable();
    GlobalSceneInteractionController::OnDisableSceneInteraction -= {this, &FlyItem::SlipFromFinger};
}

void FlyItem::SetSpriteNType(const GoodSO& good) {
    _type = good.Goods();
    _spriteRenderer->sprite = _sprite = good.Sprite();
    const Ref<SceneObject> picture = _spriteRenderer->Owner();
    // The picture is centred on its pivot, so it is raised by half its height to stand on the
    // origin: 2 units high at scale 0.5 gives 0.5.
    picture->SetLocalPosition({0.f, _sprite->Size().y * picture->LocalScale().y / 2.f, 0.f});
}

void FlyItem::PrepareForReuse(Vec3 position) {
    _startPosition = position;
    Owner()->SetPosition(position);
    Owner()->SetEulerAngles(Vec3(0.f));
    // Left near 360 by the last flight into a trolley; without the reset the next one would hardly
    // spin.
    _turn = 0.f;
    _state = FlyItemState::None;
    SetInteractiveTrue();
}

void FlyItem::OnPointerDown(PointerEvent& event) {
    DragItem::OnPointerDown(event);
    _soundService->Play(_soundOnTake);
}

void FlyItem::OnBeginDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    DragItem::OnBeginDrag(event);
    _state = FlyItemState::Drag;
}

void FlyItem::OnPointerUp(PointerEvent& event) {
    if (!_isInteractive && Owner()->IsActiveSelf()) return;
    DragItem::OnPointerUp(event);
    MoveToTrolley();
}

void FlyItem::OnTriggerEnter(Collider& other) {
    if (_isInteractive && IsActiveTrolley(other)) _state = FlyItemState::UpperTrolley;
}

void FlyItem::OnTriggerExit(Collider& other) {
    if (_isInteractive && IsActiveTrolley(other)) _state = FlyItemState::Drag;
}

bool FlyItem::IsActiveTrolley(Collider& other) const {
    const auto trolley = other.GetComponent<Trolley>();
    // The first test matters: a collider without a trolley would otherwise match when there is no
    // active trolley either.
    return trolley && trolley == ActiveTrolleyOf(_basketProvider);
}

void FlyItem::SetOff(bool towardsTrolley) {
    if (!_isInteractive) return;
    // Locks the copy, so a second release cannot claim another place.
    SetInteractiveFalse();
    // The way home is the default; the exits below rely on it.
    _state = FlyItemState::FlyBack;
    _trolley = ActiveTrolleyOf(_basketProvider);
    if (!_trolley) return;

    TrolleyPointsContainer* place = _trolley->FindFreePlace();
    if (!place) {
        OnTrolleyFull();
    } else if (towardsTrolley) {
        // Claimed at the start and not on landing, so that another copy sent off meanwhile gets a
        // different place.
        place->IsFree = false;
        // The index of the place in the trolley's list; the third place gives 2.
        _place = place - _trolley->TrolleyPointsContainers.data();
        _target = place->PlaceInTrolley->LocalPosition();
        _state = FlyItemState::FlyToTrolley;
        OnMoveToTrolley(_type);
        _soundService->Play("SFX_put_in_basket");
    }
}

void FlyItem::SlipFromFinger() {
    // Only a copy in the finger is sent home; one that is flying or lying in a trolley keeps its
    // state.
    if (_state != FlyItemState::Drag && _state != FlyItemState::UpperTrolley) return;
    SetDeafultOrder();
    _state = FlyItemState::FlyBack;
}

void FlyItem::Update() {
    const float share = Time::Delta() * kFlightRate;
    if (_state == FlyItemState::FlyBack) FlyBack(share);
    if (_state == FlyItemState::FlyToTrolley) FlyToTrolley(share);
}

void FlyItem::FlyBack(float share) {
    Owner()->SetPosition(Lerp(Owner()->Position(), _startPosition, share));
    if (glm::distance(Owner()->Position(), _startPosition) > kArrived) return;
    SetInteractiveTrue();
    _state = FlyItemState::None;
    // Switching it off is what makes it spare again for GoodsOnShelf.
    Owner()->SetActive(false);
}

void FlyItem::FlyToTrolley(float share) {
    // From here on the flight runs in the trolley's own space, so it still ends at the right place
    // if the trolley moves.
    if (Owner()->Parent() != _trolley->Owner()) Owner()->SetParent(_trolley->Owner());
    Owner()->SetLocalPosition(Lerp(Owner()->LocalPosition(), _target, share));
    _turn = Lerp(_turn, kSomersault, share);
    Owner()->SetLocalEulerAngles({0.f, 0.f, _turn});
    if (glm::distance(Owner()->LocalPosition(), _target) > kArrived) return;

    // The turn has come close to a full circle, so upright looks the same.
    Owner()->SetLocalEulerAngles(Vec3(0.f));
    _state = FlyItemState::InTrolley;
    _trolley->TrolleyPointsContainers.at(_place).SetFlyItem(this);
}
