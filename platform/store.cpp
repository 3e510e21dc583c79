/*
 * Answers questions about referrer, attribution, reviews and updates from LocalServices, and hands
 * links and clipboard text to SDL. Answers wait for a later frame, except for an update check with
 * nothing to download. Attribution sends events only while _optedIn is set; OptInOutUsingConsent
 * copies that from the mediation settings, so a later change of consent needs another call.
 */
#include "platform/store.h"

#include <SDL.h>

#include <algorithm>

#include "engine/storage/encoding.h"
#include "engine/storage/prefs.h"
#include "platform/analytics.h"
#include "platform/local_services.h"
#include "platform/mediation.h"

namespace platform {
namespace {

// Queues one step per frame: step 0 announces the total, 1 to 90 report progress and 91 ends with
// onSkippedAppUpdate. For 900 bytes, step 1 reports 10 and step 90 all 900.
void ContinueDownload(std::shared_ptr<AppUpdateListener> listener, int step) {
    constexpr int kSteps = 90;
    AnswerLater([listener, step] {
        // Read again at each step, so setting updateBytes to 0 ends a running download. 64 bits
        // are needed for the product below: 2,000,000,000 * 90 overflows an int.
        const std::int64_t total = LocalServices::Get().updateBytes;
        if (total <= 0 || step > kSteps) return listener->onSkippedAppUpdate();
        step == 0 ? listener->onBeginLoadAppUpdate(total) : listener->onLoadProgressAppUpdated(total * step / kSteps);
        ContinueDownload(listener, step + 1);
    });
}

// False without a video driver or with one that draws nowhere, so that such runs touch neither
// browser nor clipboard.
bool HasWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

void InstallReferrer::Request(engine::Action<std::optional<std::string>> answer) {
    const std::string& referrer = LocalServices::Get().referrer;
    AnswerLater([answer, referrer] { answer(referrer.empty() ? std::nullopt : std::optional(referrer)); });
}

Attribution& Attribution::Instance(const std::string& key) {
    static std::map<std::string, Attribution> instances;
    // Made on first use of a key. A map's elements stay in place, so the reference holds when
    // other keys are added.
    return instances[key];
}

bool Attribution::OptInOutUsingConsent() {
    // Undefined consent counts as a refusal.
    return _optedIn = Mediation::settings.consent == ConsentStatus::Accepted;
}

void Attribution::Connect() {
    SendEvent("attribution_connect", _store);
}

void Attribution::RequestInfo(engine::Action<const Info&> answer) const {
    AnswerLater([answer] { answer(LocalServices::Get().attribution); });
}

void Attribution::SendEvent(const std::string& name, const std::string& value) const {
    if (_optedIn) Analytics::LogEvent(name, engine::Node::Text(value));
}

std::string Attribution::InstallationId() const {
    constexpr const char* kKey = "AttributionInstallationId";
    // Made once and stored in Prefs, so later calls give the same id.
    if (!engine::Prefs::HasKey(kKey)) engine::Prefs::SetString(kKey, engine::Guid::New());
    return engine::Prefs::GetString(kKey);
}

void AppReviewBridge::launch(std::shared_ptr<AppReviewListener> listener) {
    AnswerLater([listener] { LocalServices::Get().reviewFails ? listener->onFailed() : listener->onComplete(); });
}

// With nothing to download the answer is known as the store is asked, and the first transition need not keep the
// screen covered for another frame to hear it.
void AppUpdateBridge::check(std::shared_ptr<AppUpdateListener> listener) {
    if (LocalServices::Get().updateBytes <= 0) return listener->onSkippedAppUpdate();
    ContinueDownload(std::move(listener), 0);
}

bool Links::Open(const std::string& address) {
    const bool isKnownKind =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("market://");
    // Refuses spaces and control characters. As unsigned char, the bytes of non-ASCII letters are
    // above 127 and pass, where a signed char could make them negative.
    if (!isKnownKind || std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) {
        engine::Log::Warning("Not a web or store address, so not opened: " + address);
        return false;
    }
    // Raised for each accepted address, even without a window. The result likewise tells that the
    // address was accepted, not that a browser opened.
    opened(address);
    if (HasWindow() && SDL_OpenURL(address.c_str()) != 0)
        engine::Log::Warning(std::string("Could not open the link: ") + SDL_GetError());
    return true;
}

void Links::CopyToClipboard(const std::string& text) {
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
