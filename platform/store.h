#pragma once

// What an app store and its neighbours would answer. They always answer, and never inside the call.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"

namespace platform {

class InstallReferrer {
public:
    /// Answers the referrer text, or nothing for an error.
    static void Request(engine::Action<std::optional<std::string>> answer);
};

/// Tells where an installation came from.
class Attribution {
public:
    using Info = std::map<std::string, std::string>;

    static Attribution& Instance(const std::string& key);

    void SetStoreType(std::string store) { _store = std::move(store); }
    void OptIn() { _optedIn = true; }
    /// Follows the consent given for adverts, and returns it.
    bool OptInOutUsingConsent();
    void Connect();
    void RequestInfo(engine::Action<const Info&> answer) const;
    void SendEvent(const std::string& name, const std::string& value = "") const;
    std::string InstallationId() const;

private:
    std::string _store;
    bool _optedIn = false;
};

struct AppReviewListener {
    virtual ~AppReviewListener() = default;
    virtual void onComplete() = 0;
    virtual void onFailed() = 0;
};

struct AppReviewBridge {
    static void launch(std::shared_ptr<AppReviewListener> listener);
};

struct AppUpdateListener {
    virtual ~AppUpdateListener() = default;
    virtual void onSkippedAppUpdate() = 0;
    virtual void onBeginLoadAppUpdate(std::int64_t totalBytes) = 0;
    virtual void onLoadProgressAppUpdated(std::int64_t loadedBytes) = 0;
};

struct AppUpdateBridge {
    /// Nothing is ever installed from here, so even a download ends as skipped. With nothing to download, the listener
    /// hears so within the call.
    static void check(std::shared_ptr<AppUpdateListener> listener);
};

class Links {
public:
    /// Opens an http, https or market address, and refuses anything else. No shell is involved.
    static bool Open(const std::string& address);
    /// Raised for every address accepted. Without a window, that is all that happens.
    static inline engine::Event<const std::string&> opened;

    static void CopyToClipboard(const std::string& text);
};

}  // namespace platform
