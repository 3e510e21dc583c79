/*
 * Declares the component that keeps load numbers and flags for each advert format.
 */
#pragma once

#include "platform/mediation.h"

/// Counts the adverts loaded and shown, and reports what they earned.
class AdsAnalytics : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMediationInitialized();
    void FollowBanner();
    void FollowFullScreen(platform::AdFormat format, const std::string& word, int& number, bool& isLoaded);
    void OnBannerShown();

    // The three numbers count loads, not showings.
    int _bannerNumber = 0;
    int _rewardNumber = 0;
    int _interNumber = 0;
    // True once the current load has been counted as shown.
    bool _isShowBanner = false;
    bool _isLoadedBanner = false;
    bool _isLoadedReward = false;
    bool _isLoadedInter = false;
    // Null until the mediation has started.
    engine::Ref<platform::MediationManager> _manager;
    engine::Ref<platform::AdView> _adView;
};
