/*
 * Turns the game's identity into what its callers need: a version number, a store alias, a store
 * link and the path of a cached icon. The result of GetApplicationAlias fits the link functions,
 * and a failure comes back as an empty text, or as 1 for the version.
 */
#include "core/store/const_settings.h"

#include "core/runtime/editor_bridge.h"
#include "core/store/application_info.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"
#include "platform/local_services.h"

using platform::RuntimePlatform;

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(engine::Application::version);
}

std::uint32_t ConstSettings::GetVersionNumber(const std::string& version_str) {
    std::string digits = version_str;
    // "1.4.2" becomes 142. A text that yields no number, or one too big for 32 bits, gives 1.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    const auto number = engine::ParseInteger(digits);
    return number && std::in_range<std::uint32_t>(*number) ? static_cast<std::uint32_t>(*number) : 1;
}

std::string ConstSettings::GetApplicationAlias(RuntimePlatform platform) {
    std::string identifier = EditorBridge::GetApplicationBundle(platform);
    if (platform != RuntimePlatform::IPhonePlayer) return identifier;
    const auto info = ApplicationInfo::GetCurrent();
    // iOS links need the store's track id. A record for another bundle is refused, as its id would
    // open a different app.
    return info && info->bundleId == identifier ? info->trackId : "";
}

std::string ConstSettings::GetMarketURL(const std::string& alias, RuntimePlatform platform) {
    if (alias.size() < 2) {
        engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    if (platform == RuntimePlatform::IPhonePlayer)
        return platform::LocalServices::Get().iosStore + "/us/app/id" + alias;
    return platform == RuntimePlatform::Android ? "market://details?id=" + alias : "";
}

std::string ConstSettings::GetUTMLink(const std::string& alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign) {
    std::string link = GetMarketURL(alias);
    if (platform::Device::Platform() != RuntimePlatform::Android || link.empty() || utm_source.empty()) return link;
    // "%3D" and "%26" are an escaped "=" and "&", which keep the list inside the one referrer
    // value, as in "utm_source%3Dx%26utm_medium%3Dy".
    link += "&referrer=utm_source%3D" + utm_source;
    if (!utm_medium.empty()) link += "%26utm_medium%3D" + utm_medium;
    if (!utm_campaign.empty()) link += "%26utm_campaign%3D" + utm_campaign;
    return link;
}

std::string ConstSettings::GetStorageIconPath(const std::string& alias) {
    // "com.a.b/x" leads to "com.a.b.png". The name becomes part of a file path, so anything but a
    // plain name is turned down.
    const std::string name = alias.substr(0, alias.find('/'));
    if (!engine::Files::IsPlainName(name)) return {};
    const std::filesystem::path folder = engine::Folders::Data() / cacheIconsFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return (folder / (name + ".png")).string();
    engine::Log::Error("Create storage icon " + error.message());
    return {};
}
