/*
 * Moves the strip of packs and lets other parts react to it. When a drag ends, the snapping picks
 * a pack, tweens the content to it and raises OnSnapped, which makes that one banner interactable.
 * Apart from this, the velocity register samples the content's position each frame, and the tags
 * read its result to choose their animation. The entrance is a separate sequence that runs once at
 * Start.
 */
#include "game/house/collection/carousel.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/ui/scroll_view.h"
#include "game/house/collection/banner.h"

using namespace engine;

ENGINE_COMPONENT(ScrollSnapping);
ENGINE_COMPONENT(BannersInteractableChanger);
ENGINE_COMPONENT(BannersPreviewAnimation);
ENGINE_COMPONENT(ScrollVelocityRegister);
ENGINE_COMPONENT(TagAnimation);

void ScrollSnapping::Describe(Fields& fields) {
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_contentItems", _contentItems);
    fields.Optional("_snapDuration", _snapDuration);
    fields.Optional("_distanceForSwapForNext", _distanceForSwapForNext);
}

void ScrollSnapping::OnBeginDrag(PointerEvent&) {
    _tween.Kill();
    // Remembers the pack that was nearest before the strip moved, so that OnEndDrag can rule it
    // out. The list must not be empty, or at(0) throws.
    _current = NearestFirst().at(0);
}

void ScrollSnapping::OnEndDrag(PointerEvent& event) {
    const float length = std::abs(event.pressHit.worldPosition.x - event.currentHit.worldPosition.x);
    auto packs = NearestFirst();
    // With the default threshold of 1, a drag from world x 2 to 0.4 measures 1.6 and drops the
    // starting pack, even if it is still the nearest. The size check keeps a lone pack in the
    // list, so at(0) below still finds one.
    if (length >= _distanceForSwapForNext && packs.size() > 1) std::erase(packs, _current);
    SnapTo(packs.at(0));
}

void ScrollSnapping::SnapTo(Ref<RectTransform> target) {
    // An earlier snap must stop first, or two tweens would drive the same content.
    _tween.Kill();
    const Ref<SceneObject> view = _scrollRect->Owner(), pack = target->Owner();
    // Both points are taken in the view's space, so their difference doesn't depend on how far the
    // strip has scrolled. With the content at x 100 and the pack at 400, the goal is -300: the
    // content shifts left by as much as the pack lies to its right.
    const Vec2 goal = view->InverseTransformPoint(_scrollRect->content->Owner()->Position()) -
                      view->InverseTransformPoint(pack->Position());
    _tween = tween::AnchorPos(_scrollRect->content, goal, _snapDuration).SetLink(this).OnComplete([this, pack] {
        OnSnapped(pack);
    });
}

// Sorts a copy, leaving the configured order alone. The sort is stable, so of two equally distant
// packs the one listed first wins.
std::vector<Ref<RectTransform>> ScrollSnapping::NearestFirst() const {
    const Vec2 middle = _scrollRect->Owner()->Position();
    auto packs = _contentItems;
    std::ranges::stable_sort(packs, {},
                             [&](const auto& pack) { return glm::distance(middle, Vec2(pack->Owner()->Position())); });
    return packs;
}

void BannersInteractableChanger::Describe(Fields& fields) {
    fields.Optional("_activeBannerIndex", _activeBannerIndex);
    fields.Required("_banners", _banners);
    fields.Required("_scrollSnapping", _scrollSnapping);
    fields.Method("SetDefaults", this, &BannersInteractableChanger::SetDefaults);
}

void BannersInteractableChanger::Awake() {
    // No pack matches null, so all of them stay off until a snap ends or SetDefaults is called.
    EnableOnly(nullptr);
    _scrollSnapping->OnSnapped += {this, &BannersInteractableChanger::EnableOnly};
}

void BannersInteractableChanger::SetDefaults() {
    // An index outside the list throws; a negative one turns into a huge unsigned value and throws
    // as well.
    EnableOnly(_banners.at(static_cast<std::size_t>(_activeBannerIndex))->Owner());
}

void BannersInteractableChanger::EnableOnly(Ref<SceneObject> pack) {
    for (const auto& banner : _banners) banner->SetIsInteractable(banner->Owner() == pack);
}

void BannersPreviewAnimation::BannerContainer::Describe(Fields& fields) {
    fields.Required("_bannerRect", _bannerRect);
    fields.Required("_anchoredPosition", _anchoredPosition);
    fields.Required("_childIndex", _childIndex);
}

void BannersPreviewAnimation::Describe(Fields& fields) {
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Required("_centerPoint", _centerPoint);
    fields.Required("_bannerContainers", _bannerContainers);
    fields.Optional("_onStart", _onStart);
    fields.Optional("_onComplete", _onComplete);
    fields.Optional("_delayToCenterMovement", _delayToCenterMovement);
    fields.Optional("_tweenDuration", _tweenDuration);
}

void BannersPreviewAnimation::Start() {
    _onStart();
    const Tween entrance = tween::Sequence(this).OnComplete([this] { _onComplete(); });
    // The spread waits until the last pack has reached the pile. With 3 packs and the default
    // times, gathering starts at 0, 0.05 and 0.1 seconds and ends by 0.8, and all packs spread
    // together at 0.85.
    const float spreadTime = _tweenDuration + static_cast<float>(_bannerContainers.size()) * _delayToCenterMovement;
    float gatherTime = 0.f;
    for (const BannerContainer& container : _bannerContainers) {
        const Ref<RectTransform> pack = container.BannerRect();
        pack->SetAnchoredPosition(_spawnPoint);
        pack->Owner()->SetSiblingIndex(container.ChildIndex());
        entrance.Insert(gatherTime, tween::AnchorPos(pack, _centerPoint, _tweenDuration))
            .Insert(spreadTime, tween::AnchorPos(pack, container.AnchoredPosition(), _tweenDuration));
        gatherTime += _delayToCenterMovement;
    }
}

void ScrollVelocityRegister::Awake() {
    _scrollRect = GetComponent<ScrollView>();
}

void ScrollVelocityRegister::Update() {
    // A frame without elapsed time would divide by zero. The old position is kept, so the next
    // measured frame covers the whole movement.
    if (Time::Delta() <= 0.f) return;
    const Vec2 position = _scrollRect->content->AnchoredPosition();
    _velocity = (position - _prevAnchoredPosition) / Time::Delta();
    _prevAnchoredPosition = position;
}

void TagAnimation::Describe(Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_scrollVelocityRegister", _scrollVelocityRegister);
}

void TagAnimation::Update() {
    const float speed = _scrollVelocityRegister->Velocity().x;
    // Content moving from x 100 to 88 in 0.02 seconds has speed -600, which sets "Right". At
    // exactly 0 both flags are false.
    _animator->SetBool("Right", speed < 0.f);
    _animator->SetBool("Left", speed > 0.f);
}
