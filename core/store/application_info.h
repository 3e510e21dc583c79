#pragma once

// What the stores' web pages say about this game. The stores' addresses come from the services file; with none set,
// every load fails and answers nothing.

#include <memory>
#include <string>
#include <vector>

#include "core/startup/settings_types.h"
#include "engine/base/event.h"
#include "platform/device.h"

namespace engine {
class WebRequest;
}
class ApplicationInfoLoader;

/// Its field names are those of the iOS store's lookup, which the cached and packaged copies use too.
struct ApplicationInfo {
    using Ptr = std::shared_ptr<ApplicationInfo>;

    static constexpr const char* fileName = "AppStoreInfo";
    static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
    static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";

    /// From the cache or else from the resources; null when there is neither.
    static Ptr GetCurrent();
    static Ptr GetCurrentFromResources(platform::RuntimePlatform platform);
    /// Asks the store, at most every two days unless forced. Null when the handler has been answered at once.
    static std::shared_ptr<engine::WebRequest> UpdateCurrent(engine::Action<Ptr> handler, bool force = false);

    void Describe(engine::Fields& fields);
    const std::string& iconURL() const { return artworkUrl100; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(const std::string& address) { ipadScreenshotUrls = {address}; }
    const std::string& name() const { return trackName; }
    const std::string& accountId() const { return artistId; }

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

private:
    static void OnCurrentInfoUpdated(Ptr info);

    static inline Ptr current;
    static inline std::shared_ptr<ApplicationInfoLoader> loader;
};

/// Loads one store page. It keeps itself alive until it has answered, so make it with std::make_shared.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    using Language = Languages::Language;

    ApplicationInfoLoader(platform::RuntimePlatform platform, ApplicationInfo info)
        : platform(platform), info(std::move(info)) {}

    static std::string GetLanguageISO2(Language language, platform::RuntimePlatform platform);
    static std::string GetAndroidAppInfoURL(const std::string& appId, Language language);
    static std::string GetiOSAppInfoURL(const std::string& appId, Language language);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& id, Language language);

    void LoadAppInfo(const std::string& url);
    /// Null for a page that makes no sense.
    ApplicationInfo::Ptr ParseAndroidPage(std::string_view page) const;
    static ApplicationInfo::Ptr ParseiOSPage(std::string_view page);

    /// Told the record, or null.
    engine::Event<ApplicationInfo::Ptr> onLoaded;
    std::shared_ptr<engine::WebRequest> operation;

private:
    ApplicationInfo::Ptr Read(const engine::WebRequest& request) const;

    platform::RuntimePlatform platform;
    ApplicationInfo info;
};

/// Finds the first app on a developer's page.
class AccountInfo {
public:
    /// `result` is told the app's id, or an empty text.
    AccountInfo(platform::RuntimePlatform platform, engine::Action<std::string> result)
        : platform(platform), result(std::move(result)) {}

    std::shared_ptr<engine::WebRequest> LoadMostImportantApp(const std::string& accountID) const;
    std::string ParsePage(std::string_view page) const;

private:
    platform::RuntimePlatform platform;
    engine::Action<std::string> result;
};

/// The store's own update flow has taken this over: there is never an update to report here.
class CheckVersionModule {
public:
    static inline engine::Event<const std::string&> OnVersionChecked;
    static bool IsAvailableUpdateApp() { return false; }
};
