#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

/// One look of a lock overlay. Showing it also moves the guarded thing's picture, `_view`, under `_parentView`.
class LockUIHolder : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Enable();
    void Disable();

private:
    engine::Ref<engine::SceneObject> _parentView;
    engine::Ref<engine::SceneObject> _view;
};

/// The overlay on a lockable thing: a price, an advert badge, or the open look.
class LockUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetPrice(int price);
    void SetAdsRewarded();
    void Unlock();
    void Reset();
    void ShakePrice();

private:
    engine::Ref<engine::Text> _priceText;
    engine::Ref<LockUIHolder> _priceHolder, _unlockHolder, _adsRewardedHolder;
    engine::Tween _shake;
};
