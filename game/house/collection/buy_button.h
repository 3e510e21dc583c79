#pragma once

#include "engine/scene/scene_object.h"
#include "game/house/collection/banners_stash.h"

class Banner;
class PriceTextSetter;
class ResourceBilling;
namespace engine {
class Text;
}
namespace Game::Scripts::Common {
class Pulsing;
}
namespace GameResources::AnimatedAccrualConsumption {
class ResourceViewAnimation;
}

/// A pack's buy button: it opens the pack for free while the stash lasts, and for diamonds after that.
class BuyButtonHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    void UpdateState();
    void OnClick();

    BannerRarity _bannerRarity = BannerRarity::None;
    engine::Ref<Banner> _banner;
    engine::Ref<PriceTextSetter> _priceTextSetter;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::SceneObject> _diamond;
    engine::Ref<ResourceBilling> _resourceBilling;
};

/// Makes the buy button pulse while its pack can be bought.
class BuyButtonHelper : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    void SetPulsing(bool isOn);

    engine::Ref<Banner> _banner;
    engine::Ref<Game::Scripts::Common::Pulsing> _pulsing;
};

/// Flies a price from the counter to what it has paid for.
class ConsumeAnimationCaller : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Activate();

private:
    void OnAnimationComplete();

    engine::Ref<ResourceBilling> _resourceBilling;
    engine::Ref<GameResources::AnimatedAccrualConsumption::ResourceViewAnimation> _resourceViewAnimation;
    engine::Ref<engine::SceneObject> _targetAnimation;
};
