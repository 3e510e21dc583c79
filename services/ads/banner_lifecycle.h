#pragma once

#include <limits>
#include <map>
#include <set>
#include <string>

#include "core/scenes/service_fade.h"
#include "core/ui/ordered_views.h"
#include "platform/mediation.h"

/// Decides whether the banner shows, and where: by the scene, unless asked otherwise until the scene ends. The banner
/// hides during fades and gives way to every other ordered view. AdsManager::SetBannerLifecycle puts one in charge.
class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView {
public:
    using AdPosition = platform::AdPosition;

    void TakeOverFrom(BaseBannerLifecycle* previous);

    void Show();
    void Hide();
    void SetPositionInternal(AdPosition position);
    /// Without `visible`, the scene's own rule applies again at the next look.
    void OverrideSettings(std::optional<bool> visible, AdPosition position);
    void RefreshForCurrentScene();
    void RestoreImpression();

    bool IsVisible() const { return visibleNow; }
    bool IsVisible(const std::string& scene) const;
    AdPosition GetPosition(const std::string& scene) const;

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    virtual bool IsVisibleOnScene(const std::string& /*scene*/) const { return true; }
    virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
    virtual AdPosition GetPositionOnScene(const std::string& /*scene*/) const { return AdPosition::BottomCenter; }
    /// Undefined hides the banner while the screen fades.
    virtual AdPosition GetPositionOnScreenFade() const { return AdPosition::Undefined; }
    virtual void OnPositionChanged(AdPosition) {}

private:
    enum class Request { stateNotDefined, stateVisible, stateGone };

    bool IsAllowedToShow() const;
    void ShowInternal();
    void HideInternal();
    void SetPositionNative(AdPosition position);
    void ForgetRequests();

    Request visibleByAPI = Request::stateNotDefined;
    AdPosition positionByAPI = AdPosition::Undefined;
    bool visibleNow = false;
    bool shouldVisible = false;
    bool screenIsFaded = false;
};

class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

/// The game's rules: no banner where the child drags things along the screen's edge, nor in the first quarter hour.
class SmallBannerLifecycle : public SmallBannerAdLifecycle {
public:
    static void StaticAwake();

protected:
    bool IsVisibleOnScene(const std::string& scene) const override;
    AdPosition GetPositionOnScene(const std::string& scene) const override;

private:
    static const std::set<std::string> not_allowed_scenes;
    static const std::map<std::string, AdPosition> position_override_scenes;
};
