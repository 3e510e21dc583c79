/*
 * Keeps scene objects in step with the banner. A listener asks AdsManager for the present size and
 * position on being enabled and after each banner or advert event, and hands them to
 * BannerUpdated. The collider turns those pixels into world units and lays itself over the banner.
 */
#include "services/ads/banner_components.h"

#include "core/runtime/get_screen.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "services/ads/ads_manager.h"

ENGINE_COMPONENT(BannerListener);
ENGINE_COMPONENT(BannerPannelCollider);
ENGINE_COMPONENT(SmallBannerManager);

using engine::Vec2;

namespace {

Vec2 AnchorOf(platform::AdPosition position) {
    // The rows follow the numeric order of AdPosition and must change with it; a position past the
    // end gets (0, 0).
    static const Vec2 kEdgeAnchors[] = {{0.5f, 1.f}, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 0.f}, {0.f, 0.f}, {1.f, 0.f}};
    const auto index = static_cast<std::size_t>(position);
    return index < std::size(kEdgeAnchors) ? kEdgeAnchors[index] : Vec2(0.f);
}

}  // namespace

void BannerListener::OnEnable() {
    // Catches up with changes missed while disabled, when there was no subscription.
    Refresh();
    AdsManager::OnAdsEnabled += {this, &BannerListener::Refresh};
    AdsManager::OnBannerHidden += {this, &BannerListener::Refresh};
    AdsManager::OnBannerShown += {this, &BannerListener::Refresh};
}

void BannerListener::OnDisable() {
    AdsManager::OnAdsEnabled -= {this, &BannerListener::Refresh};
    AdsManager::OnBannerHidden -= {this, &BannerListener::Refresh};
    AdsManager::OnBannerShown -= {this, &BannerListener::Refresh};
}

void BannerListener::Refresh() {
    if (AdsManager::GetBannerVisible())
        return BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
    BannerUpdated(Vec2(0.f), AnchorOf(platform::AdPosition::BottomCenter));
}

void BannerPannelCollider::Describe(engine::Fields& fields) {
    fields.Optional("margin", margin);
}

void BannerPannelCollider::Awake() {
    collider2d = GetComponent<engine::BoxCollider>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) return;
    // Subtracting the world point of pixel (0, 0) cancels the camera's own position and leaves a
    // pure size.
    const Vec2 worldSize =
        mainCamera ? mainCamera->ScreenToWorld(size) - mainCamera->ScreenToWorld(Vec2(0.f)) : Vec2(0.f);
    // The margin is taken from the height for both directions: 6 by 1 with 0.2 becomes 6.2 by 1.2.
    collider2d->SetSize(worldSize + worldSize.y * margin);
    // The object sits on the anchor, so the box is shifted inwards. With anchor (0.5, 0) and size
    // 6 by 1 the offset is (0, 0.5), half a height up from the bottom edge.
    collider2d->SetOffset((0.5f - anchor) * worldSize);
    Owner()->SetPosition({mainCamera ? mainCamera->ViewportToWorld(anchor) : Vec2(0.f), 0.f});
}

void SmallBannerManager::ShowBanner() {
    AdsManager::ShowSmallBanner();
}

void SmallBannerManager::DisableBanner() {
    AdsManager::HideSmallBanner();
}

void SmallBannerManager::Describe(engine::Fields& fields) {
    fields.Optional("HideBannerOn_iOS", HideBannerOn_iOS);
    fields.Optional("HideBannerOn_Android", HideBannerOn_Android);
    fields.Optional("HideBannerOnStart", HideBannerOnStart);
}
