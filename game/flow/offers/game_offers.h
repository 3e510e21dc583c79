#pragma once

#include "services/ads/ad_offers.h"
#include "services/rate_me/rate_me_module.h"

// What this game makes of the offers that the scene loader asks at every transition.

/// An advert between scenes, but not in a new player's first quarter of an hour.
class InterstitialAdsOffer : public InterstitialAdsBaseOffer {
public:
    using InterstitialAdsBaseOffer::CanBeShown;
    SceneNames ScenesList() override;
    bool CanBeShown(const std::string& current_scene) override;
};

/// Follows no scene, so the loader drops it.
class PremiumInterAdOffer : public PremiumInterAdBaseOffer {
public:
    SceneNames ScenesList() override { return {}; }
};

/// The screen stays on wherever a child plays.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() override;
};

/// Follows no scene either: the result panels have a button for rating.
class RateMeOffer : public RataMeBaseOffer {
public:
    SceneNames ScenesList() override { return {}; }
    std::string OfferScene() override;
};
