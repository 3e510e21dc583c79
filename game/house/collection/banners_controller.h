#pragma once

#include "engine/scene/scene_object.h"

class Banner;
class ItemsPanel;
namespace engine {
class GraphicRaycaster;
}

/// Speaks for all the packs, so that the rest of the screen need not know them.
class BannersController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    engine::Event<engine::Ref<Banner>> OnBannerPurchased, OnShufflePurchased;

private:
    std::vector<engine::Ref<Banner>> _banners;
};

/// Hands an opened pack's cards to the reveal, and refills the pack behind it.
class BannerItemsPreviewMediator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    void Reveal(engine::Ref<Banner> banner);
    void Refill();

    engine::Ref<BannersController> _bannersController;
    engine::Ref<ItemsPanel> _itemsPanel;
    float _delayForShowItems = 0.f;
    engine::Ref<Banner> _currentBanner;
};

/// Keeps fingers off the screen while a pack is being opened or shuffled.
class InputsLocker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void DisableInputsForTime(float seconds);

private:
    engine::Ref<BannersController> _bannersController;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    float _timeForPurchase = 0.f;
    float _timeForShuffle = 0.f;
};
