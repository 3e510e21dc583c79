/*
 * Opens web pages from clicks, choosing the address by platform, and lets the ordered views show
 * or hide a link through scene events.
 */
#include "services/store/link_components.h"

#include "core/startup/settings.h"
#include "engine/assets/fields.h"
#include "platform/store.h"

ENGINE_COMPONENT(OpenPolicyURL);
ENGINE_COMPONENT(OpenURL);
ENGINE_COMPONENT(ExternalLinkComponent);

namespace {

bool IsOnIos() {
    return platform::Device::Platform() == platform::RuntimePlatform::IPhonePlayer;
}

}  // namespace

void OpenPolicyURL::Describe(engine::Fields& fields) {
    fields.Optional("openTermsOfUse", openTermsOfUse);
}

const std::string& OpenPolicyURL::Address() const {
    const WEQSettingsData& settings = WEQSettings::settings();
    // Every platform other than iOS, desktop included, takes the Android addresses.
    if (IsOnIos()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Start() {
    // Checked once, at the start: with no address the whole object is switched off, so there is
    // nothing to click.
    if (Address().empty()) Owner()->SetActive(false);
}

void OpenPolicyURL::Click(engine::PointerEvent*) {
    platform::Links::Open(Address());
}

void OpenURL::Describe(engine::Fields& fields) {
    fields.Optional("URL", URL);
    fields.Optional("overrideForIOS", overrideForIOS);
}

void OpenURL::Click(engine::PointerEvent*) {
    // An empty override means that iOS uses the common address too.
    platform::Links::Open(IsOnIos() && !overrideForIOS.empty() ? overrideForIOS : URL);
}

void ExternalLinkComponent::Describe(engine::Fields& fields) {
    fields.Optional("is_static", is_static);
    fields.Optional("OnExternalLinkShow", OnExternalLinkShow);
    fields.Optional("OnExternalLinkHide", OnExternalLinkHide);
}

void ExternalLinkComponent::OnEnable() {
    constexpr int kStaticOrder = -100;
    OrderedViewsManager::AddView(this, is_static ? kStaticOrder : 0);
}

void ExternalLinkComponent::OnDisable() {
    // Pairs with AddView in OnEnable, so the manager does not go on listing a disabled link.
    OrderedViewsManager::RemoveView(this);
}

void ExternalLinkComponent::Show(bool visible) {
    (visible ? OnExternalLinkShow : OnExternalLinkHide)();
}
