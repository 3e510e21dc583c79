#pragma once

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"

class Banner;
namespace engine {
class Animator;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Game::Scripts::Game::Sidekick::Banners {

/// Brings a pack to the middle when the strip is let go: the nearest, or after a long swipe the nearest other one.
class ScrollSnapping : public engine::Component, public engine::IBeginDrag, public engine::IEndDrag {
public:
    void Describe(engine::Fields& fields) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void SnapTo(engine::Ref<engine::RectTransform> target);

    engine::Event<engine::Ref<engine::SceneObject>> OnSnapped;

private:
    std::vector<engine::Ref<engine::RectTransform>> NearestFirst() const;

    engine::Ref<engine::ScrollView> _scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> _contentItems;
    float _snapDuration = 0.5f;
    float _distanceForSwapForNext = 1.f;
    engine::Tween _tween;
    engine::Ref<engine::RectTransform> _current;
};

}  // namespace Game::Scripts::Game::Sidekick::Banners

using Game::Scripts::Game::Sidekick::Banners::ScrollSnapping;

/// Lets only the pack in the middle take taps.
class BannersInteractableChanger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void SetDefaults();

private:
    void EnableOnly(engine::Ref<engine::SceneObject> pack);

    int _activeBannerIndex = 0;
    std::vector<engine::Ref<Banner>> _banners;
    engine::Ref<ScrollSnapping> _scrollSnapping;
};

/// The packs' entrance: they gather in a pile, and then spread to their places.
class BannersPreviewAnimation : public engine::Component {
public:
    struct BannerContainer {
        void Describe(engine::Fields& fields);
        engine::Ref<engine::RectTransform> BannerRect() const { return _bannerRect; }
        engine::Vec2 AnchoredPosition() const { return _anchoredPosition; }
        int ChildIndex() const { return _childIndex; }

        engine::Ref<engine::RectTransform> _bannerRect;
        engine::Vec2 _anchoredPosition{};
        int _childIndex = 0;
    };

    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Vec2 _spawnPoint{}, _centerPoint{};
    std::vector<BannerContainer> _bannerContainers;
    engine::SceneEvent<> _onStart, _onComplete;
    float _delayToCenterMovement = 0.05f;
    float _tweenDuration = 0.7f;
};

/// Measures how fast the strip really moves, whether a finger or a snap moves it.
class ScrollVelocityRegister : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    engine::Vec2 Velocity() const { return _velocity; }

private:
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Vec2 _prevAnchoredPosition{}, _velocity{};
};

/// Lets a pack's tag trail behind as the strip moves.
class TagAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ScrollVelocityRegister> _scrollVelocityRegister;
};
