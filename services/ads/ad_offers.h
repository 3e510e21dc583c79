#pragma once

#include "core/scenes/scene_offer.h"
#include "engine/scene/component.h"

/// What the two kinds of advert between scenes have in common.
class AdvertOffer : public ISceneOffer {
public:
    bool IsValid() override { return true; }
    std::string OfferScene() override { return {}; }
    bool type() const override { return true; }
    virtual bool CanBeShown(const std::string& current_scene) = 0;
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }

protected:
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

/// An interstitial at a scene change. `ScenesList` names the scenes after which there is none.
class InterstitialAdsBaseOffer : public AdvertOffer {
public:
    using AdvertOffer::CanBeShown;

    bool IsEmpty() override { return false; }
    int priority() const override { return -300; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string& current_scene) override;
    virtual bool IsForceShow(const std::string& /*current_scene*/) { return false; }
};

/// The second manager's interstitial, for players without the usual adverts. `ScenesList` names the scenes it follows.
class PremiumInterAdBaseOffer : public AdvertOffer {
public:
    using AdvertOffer::CanBeShown;

    bool IsEmpty() override { return ScenesList().empty(); }
    int priority() const override { return -290; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string& current_scene) override;
};

/// Keeps interstitials and the banner from a player who found the game by themselves, for their first quarter hour.
class CheckViewAd : public engine::Component {
public:
    static bool IsCanNotViewAd();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitialized();

    static inline bool isInited = false;
    /// 0 while the rule applies.
    static inline int count = 0;
};
