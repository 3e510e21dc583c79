/*
 * Turns touches on a shelved good into copies that fly or into a tap event. LateInitialize fills a
 * pool, and a drag takes a spare copy and passes the finger's events on to it, while the good
 * itself stays put. A short press raises OnGoodClicked instead, and LaunchFlyItemToTrolley or
 * PlayWrongChoise can then be called in answer. Shaking and pulsing both start from the position
 * and scale remembered in Awake.
 */
#include "game/supermarket/goods/goods_on_shelf.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "game/flow/audio/audio_controller.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/scene/remote_switches.h"
#include "game/supermarket/trolley/trolley.h"

using namespace engine;

ENGINE_COMPONENT(GoodsBase);
ENGINE_COMPONENT(GoodsOnShelf);

namespace {

constexpr int kCopies = 5;
constexpr float kCopyScale = 1.2f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseLoops = 4;
constexpr float kPulseRestSeconds = 2.f;

}  // namespace

void GoodsOnShelf::Describe(Fields& fields) {
    GoodsBase::Describe(fields);
    fields.Required("_goodSO", _goodSO);
    fields.Required("_flyItemPrefab", _flyItemPrefab);
    fields.Optional("_scaleOffset", _scaleOffset);
    fields.Optional("_clickThreshold", _clickThreshold);
    fields.Inject(this, &GoodsOnShelf::Construct);
}

// Must come before LateInitialize, which makes the copies from this prefab. The good itself is
// read each time a copy is taken.
void GoodsOnShelf::Stock(std::shared_ptr<::GoodSO> good, Ref<FlyItem> flyItemPrefab) {
    _goodSO = std::move(good);
    _flyItemPrefab = flyItemPrefab;
}

void GoodsOnShelf::Awake() {
    _startScale = Owner()->LocalScale();
    _startPosition = Owner()->LocalPosition();
}

void GoodsOnShelf::LateInitialize() {
    _basketProvider = _container->GetService<IBasketProvider>();
    _camera = Camera::Main();
    for (int index = 0; index < kCopies; ++index) {
        const auto copy = _container->Instantiate(_flyItemPrefab->Owner(), Owner()->Position(), Euler(Vec3(0.f)));
        copy->SetName(fmt::format("{}_FlyItem_{}", Owner()->Name(), index));
        copy->SetLocalScale(Owner()->LocalScale() * kCopyScale);
        copy->SetParent(Owner());
        copy->SetActive(false);
        _pool.push_back(copy->GetComponent<FlyItem>());
    }
}

void GoodsOnShelf::OnDisable() {
    GoodsBase::OnDisable();
    StopScale();
}

void GoodsOnShelf::OnPointerDown(PointerEvent& event) {
    // Kept in world units, so a camera that scrolls during the press counts as movement too.
    if (_isInteractive) _pressPoint = _camera->ScreenToWorld(event.position);
}

void GoodsOnShelf::OnBeginDrag(PointerEvent& event) {
    if (!_isInteractive) return;
    // The pulse ends with any drag, even one that finds no trolley.
    StopScale();
    if (!HasTrolleyToFill()) return;
    _dragged = ActivateFlyItem();
    if (!_dragged) return;
    // The press landed on the shelved good, so the copy is given it now, before its drag begins.
    _dragged->OnPointerDown(event);
    _dragged->OnBeginDrag(event);
}

void GoodsOnShelf::OnDrag(PointerEvent& event) {
    if (_isInteractive && _dragged) _dragged->OnDrag(event);
}

void GoodsOnShelf::OnPointerUp(PointerEvent& event) {
    // Cleared before the check below, so that a release while not interactive leaves no old copy
    // for the next drag.
    const Ref<FlyItem> dragged = std::exchange(_dragged, nullptr);
    if (!_isInteractive) return;
    if (dragged) {
        // A drag that got no copy goes on to the tap test: released 0.1 from the press it still
        // counts as a tap, at 0.15 it does not.
        dragged->OnPointerUp(event);
    } else if (GlobalSceneData::IsTapPickupEnabled() &&
               glm::distance(_camera->ScreenToWorld(event.position), _pressPoint) < _clickThreshold) {
        OnGoodClicked(_goodSO->Goods(), this);
    }
}

bool GoodsOnShelf::HasTrolleyToFill() const {
    // The trolley of a doll who is still behind her card would swallow the good unseen.
    const Ref<Trolley> trolley = ActiveTrolleyOf(_basketProvider);
    return trolley && trolley->IsAttached() && trolley->IsActiveAndEnabled();
}

Ref<FlyItem> GoodsOnShelf::ActivateFlyItem() {
    // A copy lying in a trolley is still switched on and so not spare; with all five in use there
    // is nothing to take.
    const auto spare = std::ranges::find_if(_pool, [](const auto& copy) { return !copy->Owner()->IsActiveSelf(); });
    if (spare == _pool.end()) return nullptr;

    const Ref<FlyItem> copy = *spare;
    copy->SetSpriteNType(*_goodSO);
    copy->Owner()->SetParent(Owner());
    // Set after the parent, because the copy may come back from a trolley; under a good of scale
    // 0.5 it shows at 0.6.
    copy->Owner()->SetLocalScale(Vec3(kCopyScale));
    copy->Owner()->SetActive(true);
    copy->PrepareForReuse(Owner()->Position());
    OnTakeGood(_goodSO->Goods());
    return copy;
}

void GoodsOnShelf::LaunchFlyItemToTrolley() {
    if (!HasTrolleyToFill()) return;
    // With no spare copy the tap has no effect.
    if (const auto copy = ActivateFlyItem()) copy->ForceMoveToTrolley();
}

void GoodsOnShelf::PlayWrongChoise() {
    tween::Kill(Owner());
    // A shake cut short leaves the good off its spot; without this, repeated wrong taps would let
    // it wander.
    Owner()->SetLocalPosition(_startPosition);
    tween::ShakePosition(Owner(), kShakeSeconds, kShakeStrength);
    AudioController::Play("SFX_wrong_choise").Group(StreamGroup::FX).AllowDuplicate(false).Start();
}

void GoodsOnShelf::StartScale() {
    _scaleSequence.Kill();
    const Tween swell = tween::Scale(Owner(), Owner()->LocalScale().x + _scaleOffset, kPulseSeconds);
    // Four half-second legs swell and shrink it twice in 2 seconds, say from 1 to 1.5, and the
    // even number ends at the starting size. With the rest, a round lasts 4 seconds and repeats
    // until killed.
    _scaleSequence = tween::Sequence(this)
                         .Append(swell.SetLoops(kPulseLoops, LoopType::Yoyo))
                         .AppendInterval(kPulseRestSeconds)
                         .SetLoops(-1);
}

void GoodsOnShelf::StopScale() {
    _scaleSequence.Kill();
    // The pulse may be killed halfway through a swell, so the size is put back by hand.
    Owner()->SetLocalScale(_startScale);
}
