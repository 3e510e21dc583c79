/*
 * Holds a routine back until the network may be used, showing a panel meanwhile, and switches an
 * offline sign on UI objects. WaitAllowLoading calls MoveNext once a frame, which returns false
 * when the connection is usable or the wait is no longer wanted. The WiFi-only choice is static,
 * so an answer given in one wait holds for later ones too.
 */
#include "core/ui/network_wait.h"

#include "core/localization/localization_manager.h"
#include "core/runtime/coroutine_handler.h"
#include "core/startup/settings.h"
#include "core/ui/warning_panel.h"
#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/ui/event_system.h"

using namespace engine;

ENGINE_COMPONENT(WEQ::Utility::NoInternetPlug);

namespace WEQ {
namespace {

constexpr float kPlugRefreshSeconds = 1.f;

bool IsRussian() {
    return LocalizationManager::GetLanguage() == Languages::Language::Russian;
}

}  // namespace

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return IsRussian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

WaitAllowInternet::WaitAllowInternet(Predicate stillWanted, Predicate mayDisplay)
    : IsStillWaitReachable(std::move(stillWanted)), isDisplayDialog(std::move(mayDisplay)) {}

WaitAllowInternet::~WaitAllowInternet() {
    // Takes the panel away when a wait is dropped midway; during a quit the UI may already be
    // coming down.
    if (!Application::IsQuitRequested()) HideMessage();
}

bool WaitAllowInternet::MoveNext() {
    const NetworkReachability level = Network::Reachability();
    const bool onCarrier = level == NetworkReachability::CarrierData;
    const bool isUsable = level == NetworkReachability::LocalNetwork || (onCarrier && !isUseWiFiOnly);
    // Without an IsStillWaitReachable predicate, only a usable connection ends the wait.
    if (isUsable || (IsStillWaitReachable && !IsStillWaitReachable())) {
        HideMessage();
        return false;
    }
    // A new level gets a frame to settle before a panel speaks of it.
    if (std::exchange(currentReachability, level) != level || (isDisplayDialog && !isDisplayDialog())) {
        // Going from no network to carrier data under WiFi-only, the first frame stores the new
        // level and hides the old panel, the second asks the question, and later frames leave it
        // up.
        HideMessage();
    } else if (!std::exchange(_dialogVisible, true)) {
        // Carrier data gets this far only under WiFi-only; otherwise it counted as usable above.
        if (onCarrier)
            ShowWiFiQuestion();
        else
            panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true)->SetEndlessProgress(true);
    }
    return true;
}

void WaitAllowInternet::ShowWiFiQuestion() {
    panel = WarningPanel::Show(
        IsRussian() ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only", true, true);
    // The accept callback holds its own reference to the panel, since HideMessage clears the
    // member and the wait may be over by then. Accepting stores the toggle's value, while
    // cancelling allows carrier data, which lets the next MoveNext finish.
    panel->SetToggle(IsRussian() ? "Использовать WiFi сеть" : "Using WiFi only")
        ->OnAccept({panel, [asked = panel] { asked->TryGetToggleValue(isUseWiFiOnly); }})
        ->OnCancel([] { isUseWiFiOnly = false; });
}

void WaitAllowInternet::HideMessage() {
    if (panel) panel->HideMessage();
    panel = nullptr;
    // Lets MoveNext put up a panel again.
    _dialogVisible = false;
}

Routine NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                     WaitAllowInternet::Predicate isDisplayDialog) {
    // Lives in the coroutine's frame, so destroying an unfinished routine runs the destructor and
    // removes the panel.
    WaitAllowInternet wait(IsStillWaitReachable, isDisplayDialog);
    while (wait.MoveNext()) co_await NextFrame();
}

namespace Utility {

void NoInternetPlug::Describe(Fields& fields) {
    fields.Optional("plug", plug);
    fields.Optional("forAssetBundlesOnly", forAssetBundlesOnly);
}

void NoInternetPlug::OnEnable() {
    // Leaves _repeat empty, which keeps OnPointerDown idle too, and plug in the state the content
    // gave it.
    if (forAssetBundlesOnly && !WEQSettings::settings().asset_bundle_storage_enabled) return;
    Refresh();
    _repeat = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kPlugRefreshSeconds);
}

void NoInternetPlug::OnDisable() {
    // Emptied as well as stopped, because OnPointerDown reads a set _repeat as the sign that this
    // component is at work.
    std::exchange(_repeat, nullptr).Stop();
}

void NoInternetPlug::OnPointerDown(PointerEvent&) {
    if (_repeat && !Network::IsReachable()) EventSystem::SetSelected(Owner());
}

void NoInternetPlug::Refresh() {
    // plug has to be an object other than this one or its parents: hiding those would run
    // OnDisable and end the repetition that brings it back.
    if (plug) plug->SetActive(!Network::IsReachable());
}

}  // namespace Utility
}  // namespace WEQ
