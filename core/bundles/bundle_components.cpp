/*
 * Connects scene objects to asset bundles: a progress display, an image whose sprite comes from a
 * bundle, and a button that reloads all bundles.
 */
#include "core/bundles/bundle_components.h"

#include "core/bundles/bundles_manager.h"
#include "core/localization/localization_manager.h"
#include "core/runtime/next_frame_call.h"
#include "core/startup/settings.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_COMPONENT(BundleLoadingProgress);
ENGINE_COMPONENT(ImageFromBundle);
ENGINE_COMPONENT(UpdateAssetBundlesButton);

void BundleBehaviour::Awake() {
    if (WEQSettings::AllowedAssetBundles()) return Init();
    // Init is skipped here, so managedBundle stays unset; disabling first keeps Update from using
    // it before the component is gone.
    SetEnabled(false);
    DestroyComponent(this);
}

void BundleLoadingProgress::Describe(Fields& fields) {
    fields.Optional("bundle", bundle);
    fields.Optional("progress", progress);
    fields.Optional("percent", percent);
}

void BundleLoadingProgress::Init() {
    managedBundle = BundlesManager::GetBundle(bundle);
}

void BundleLoadingProgress::Update() {
    const float value = managedBundle->progress();
    // Repaints only on a change, which also queues OnDone once on reaching 1 and not on every
    // later frame.
    if (value == lastValue) return;
    lastValue = value;
    if (progress) progress->SetFillAmount(value);
    // The cast cuts decimals, so 0.999 shows 99%, and the finished state shows a blank instead of
    // 100%.
    if (percent) percent->SetText(value == 1.f ? " " : fmt::format("{}%", static_cast<int>(value * 100.f)));
    if (value == 1.f) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void ImageFromBundle::Describe(Fields& fields) {
    fields.Required("sprite_name", sprite_name);
    fields.Optional("bundle", bundle);
}

void ImageFromBundle::OnEnable() {
    Refresh();
    if (BundlesManager::GetBundle(bundle)->localized) {
        LocalizationManager::OnLanguageLoaded += {this, &ImageFromBundle::Refresh};
    }
}

void ImageFromBundle::OnDisable() {
    LocalizationManager::OnLanguageLoaded -= {this, &ImageFromBundle::Refresh};
}

void ImageFromBundle::Refresh() {
    SpritePtr sprite;
    // If loading fails, the image keeps its present sprite.
    if (BundlesManager::GetBundle(bundle)->TryLoadAsset(sprite_name, sprite)) GetComponent<Image>()->SetSprite(sprite);
}

void UpdateAssetBundlesButton::OnPointerClick(PointerEvent&) {
    // The first click clears the flag, so further clicks do not start another reload.
    if (std::exchange(valid, false)) BundlesManager::UpdateAndReloadAllBundles();
}
