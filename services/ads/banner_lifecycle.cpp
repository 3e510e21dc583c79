/*
 * Settles whether the banner is on and where it stands from three inputs: the current scene,
 * requests made through Show, Hide or SetPositionInternal, and the screen fade. Requests are
 * stored first and acted on at once only outside a fade; RestoreImpression weighs them against the
 * scene's rules when the screen is visible again. Showing goes through OrderedViewsManager, and
 * OnVisibilityChanged then switches the advert view, while hiding switches it off directly.
 * shouldVisible holds what this class wants and visibleNow what it last asked of the view, so the
 * order in which they change matters.
 */
#include "services/ads/banner_lifecycle.h"

#include "core/scenes/scene_loader_base.h"
#include "core/startup/awake_static.h"
#include "platform/device.h"
#include "services/ads/ad_offers.h"
#include "services/ads/ads_manager.h"

CORE_STARTUP(SmallBannerLifecycle::StaticAwake);

using engine::EnumName;
using platform::AdPosition;

namespace {

void Log(const std::string& message) {
    WEQDebugExtensions::Log(WEQDebug::ADS, message);
}

// Gives false back so that a check can log and refuse in one expression. On the right of || it
// runs, and logs, only when the condition on the left fails.
bool Refuse(const std::string& reason) {
    Log("Banner not visible: " + reason);
    return false;
}

}  // namespace

// Carries requests and visibility over, so a replacement goes on where the old lifecycle stopped.
// The old one leaves the fade receivers before the new one joins. A null `previous` keeps the
// defaults and just registers.
void BaseBannerLifecycle::TakeOverFrom(BaseBannerLifecycle* previous) {
    if (previous) {
        WEQ::ServiceFade::RemoveReceiver(previous);
        visibleNow = previous->visibleNow;
        shouldVisible = previous->shouldVisible;
        visibleByAPI = previous->visibleByAPI;
        positionByAPI = previous->positionByAPI;
    }
    WEQ::ServiceFade::AddReceiver(this);
}

void BaseBannerLifecycle::Show() {
    // Stored even during a fade. The fade's start has already cleared older requests, so one made
    // in the dark belongs to the coming scene, and OnScreenBecameFullyVisible applies it through
    // RestoreImpression.
    visibleByAPI = Request::stateVisible;
    Log("Force show banner until end of scene");
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    visibleByAPI = Request::stateGone;
    Log("Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
    positionByAPI = position;
    Log("Force change banner position to " + EnumName(position) + " until end of scene");
    if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition position) {
    // The position goes first, so that a banner shown by the same call appears in its new place.
    // An empty `visible` differs from false: it drops the request and leaves the banner as it is
    // for now, while false hides it.
    SetPositionInternal(position);
    if (!visible) {
        visibleByAPI = Request::stateNotDefined;
    } else {
        *visible ? Show() : Hide();
    }
}

// Marks the end of a scene for requests: it runs when the screen begins to darken and in
// RefreshForCurrentScene.
void BaseBannerLifecycle::ForgetRequests() {
    visibleByAPI = Request::stateNotDefined;
    positionByAPI = AdPosition::Undefined;
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    ForgetRequests();
    RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
    // Nothing is lost by leaving here: OnScreenBecameFullyVisible clears the flag and calls this
    // method again.
    if (screenIsFaded) return;
    const std::string scene = SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(scene)) return HideInternal();
    const AdPosition position = GetPosition(scene);
    Log("Banner can be visible with position " + EnumName(position));
    // Moved before it is shown, or the banner could appear at its former place for a moment.
    SetPositionNative(position);
    ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
    // A request outranks the scene, so after Show() even a scene in not_allowed_scenes gets a
    // banner. zero_scene is tested here and not in IsVisibleOnScene, so a derived class can't
    // allow it.
    if (visibleByAPI == Request::stateVisible) return true;
    if (visibleByAPI == Request::stateGone) return Refuse("lifecycle is overridden until end of scene.");
    return (scene != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene)) ||
           Refuse("Scene " + scene + " in lifecycle black list");
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene) const {
    // A requested position wins, then the scene's own. Without a scene name there is no scene to
    // ask, so the general position from AdsManager is used.
    if (positionByAPI != AdPosition::Undefined) return positionByAPI;
    return scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

void BaseBannerLifecycle::SetPositionNative(AdPosition position) {
    if (AdsManager::bannerView) AdsManager::bannerView->SetPosition(position);
    // The hook is told even while there is no advert view, so an override must not count on
    // bannerView.
    CatchedException::Guard(WEQDebugExtensions::GetTag(WEQDebug::ADS) + "On position changed",
                            [&] { OnPositionChanged(position); });
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
    // Refuses without logging, since a lifecycle that is not in charge is no fault of the banner.
    // The later test of bannerView is also what lets OnScreenBeganToGetDark use the pointer
    // without a check of its own.
    if (&AdsManager::smallBannerLifecycle() != this) return false;
    if (!platform::Device::IsMobile()) return Refuse("current runtime platform not supported!");
    if (!AdsManager::bannerView) return Refuse("the advert view is not created yet");
    return AdsManager::IsAdsEnabled(AdTypeFlags::Small) || Refuse("banners are switched off");
}

void BaseBannerLifecycle::ShowInternal() {
    // Set before AddView, because OnVisibilityChanged ignores calls while it is false. It stays
    // true when showing is refused: it records the wish, not the result.
    shouldVisible = true;
    if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    // Both flags fall before RemoveView, so a visibility call made during the removal is ignored.
    // The view is then switched off here and doesn't depend on such a call.
    visibleNow = false;
    shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    if (!shouldVisible || visible == visibleNow) return;
    // Leaves visibleNow as it was. If it were set to true without a view, the next call with true
    // would look like a repeat and the banner would stay off.
    if (!AdsManager::bannerView)
        return WEQDebugExtensions::Warning(WEQDebug::ADS, "Banner requested, but the advert view is not created yet");
    visibleNow = visible;
    Log(visible ? "Banner asks the advert view to show" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    // Cleared at the start of the fade and not at its end, so that requests made during the fade
    // survive until the new scene is visible.
    ForgetRequests();
    screenIsFaded = true;
    const AdPosition position = GetPositionOnScreenFade();
    if (position == AdPosition::Undefined) {
        Log("Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsAllowedToShow()) {
        // During a fade the view is driven directly, without OrderedViewsManager, and
        // positionByAPI stays undefined, so the fade's position doesn't carry over into the next
        // scene.
        AdsManager::bannerView->SetPosition(position);
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    // Must come first, as RestoreImpression returns at once while the flag is set.
    screenIsFaded = false;
    RestoreImpression();
}

// Names are matched whole, so "PlayerHouseFirstFloorCreator" needs its own entry beside
// "PlayerHouseFirstFloor".
const std::set<std::string> SmallBannerLifecycle::not_allowed_scenes{"RateMeScene",
                                                                     "TibloHouseMap",
                                                                     "TibloHouseFirstFloor",
                                                                     "TibloHouseSecondFloor",
                                                                     "TibloHouseThirdFloor",
                                                                     "PlayerHouseFirstFloor",
                                                                     "PlayerHouseSecondFloor",
                                                                     "PlayerHouseThirdFloor",
                                                                     "PlayerHouseFirstFloorCreator",
                                                                     "PlayerHouseSecondFloorCreator",
                                                                     "PlayerHouseThirdFloorCreator",
                                                                     "CharacterSelect",
                                                                     "Dressing",
                                                                     "DressingSpawn",
                                                                     "AvatarBuilder",
                                                                     "Supermarket",
                                                                     "Paint",
                                                                     "BeautySalonRework",
                                                                     "HouseTutorial",
                                                                     "HairSalon",
                                                                     "FaceCare",
                                                                     "TibloSandFigures",
                                                                     "TapBalloon"};

const std::map<std::string, AdPosition> SmallBannerLifecycle::position_override_scenes{{"Map", AdPosition::TopCenter}};

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done(typeid(SmallBannerLifecycle));
    AdsManager::SetBannerLifecycle(std::make_shared<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene) const {
    // Both conditions must hold: a scene that isn't listed still gets no banner while CheckViewAd
    // forbids adverts.
    return !not_allowed_scenes.contains(scene) && !CheckViewAd::IsCanNotViewAd();
}

AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) const {
    // "Map" gives TopCenter; a scene without an entry, such as "Garden", falls back to
    // BottomCenter.
    const auto special = position_override_scenes.find(scene);
    return special == position_override_scenes.end() ? AdPosition::BottomCenter : special->second;
}
