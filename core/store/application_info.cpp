/*
 * Fetches a store's record of the game, keeps it in memory and in a cache file, and finds the
 * first app of a developer's account. UpdateCurrent makes a loader, GetPage runs the request, and
 * a frame after it ends the loader parses the body and tells its listeners, among them
 * OnCurrentInfoUpdated, which stores the result. The iOS lookup answers with JSON that maps onto
 * ApplicationInfo, while the Android page is searched for markers in page order. A non-null
 * `loader` means that an update is under way.
 */
#include "core/store/application_info.h"

#include <map>

#include "core/runtime/next_frame_call.h"
#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "engine/base/letters.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "platform/local_services.h"

using namespace engine;
using platform::LocalServices;
using platform::RuntimePlatform;

namespace {

constexpr int kDaysBetweenUpdates = 2;
constexpr const char* kUserAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

struct AppiOSLookup {
    void Describe(Fields& fields) { fields.Optional("results", results); }
    std::vector<ApplicationInfo> results;
};

/// Walks a page from marker to marker. A search that fails leaves it where it was.
class PageReader {
public:
    explicit PageReader(std::string_view page) : _rest(page) {}

    // Stops just behind the marker, so calls joined with && move on step by step. If the second
    // one fails, the reader stays behind the first marker.
    bool SkipPast(std::string_view marker) {
        const auto at = _rest.find(marker);
        if (at != _rest.npos) _rest.remove_prefix(at + marker.size());
        return at != _rest.npos;
    }
    // Does not move the reader. When the marker is missing, the whole rest of the page is
    // returned.
    std::string UpTo(std::string_view marker) const { return std::string(_rest.substr(0, _rest.find(marker))); }
    std::string UpToAnyOf(std::string_view letters) const {
        return std::string(_rest.substr(0, _rest.find_first_of(letters)));
    }

private:
    std::string_view _rest;
};

std::filesystem::path CacheFile() {
    return Folders::Cache() / fmt::format("{}.json", ApplicationInfo::fileName);
}

// Missing or empty text gives null without a log entry, while malformed content is logged under
// the name of the activity.
ApplicationInfo::Ptr ParseRecord(const std::optional<std::string>& json, const char* activity) {
    try {
        if (json && !json->empty()) return std::make_shared<ApplicationInfo>(FromJson<ApplicationInfo>(*json));
    } catch (const ContentError& error) {
        Log::Error(fmt::format("{}: {}", activity, error.what()));
    }
    return nullptr;
}

/// The request lives until `done` has seen it, in the frame after it ended.
std::shared_ptr<WebRequest> GetPage(const std::string& url, Action<const WebRequest&> done) {
    // This list owns the requests, so a caller may drop the returned pointer without ending the
    // load.
    static std::vector<std::shared_ptr<WebRequest>> underWay;
    const auto request = underWay.emplace_back(WebRequest::Get(url, WebRequest::kDefaultTimeout, kUserAgent));
    // A strong pointer here would make the request own itself through its own event, and it would
    // not be freed.
    request->completed += [done, weak = std::weak_ptr(request)] {
        // The deferred call carries a strong pointer, so the request outlives its removal from the
        // list until `done` returns.
        NextFrameCall::Add([done, request = weak.lock()] {
            std::erase(underWay, request);
            done(*request);
        });
    };
    return request;
}

/// The page without so many bytes at either end; empty when it is too short.
std::string_view Middle(std::string_view page, std::size_t skipAtStart, std::size_t skipAtEnd) {
    // Skipping 190,000 and 20,000 bytes of a page of 300,000 leaves the 90,000 bytes from offset
    // 190,000. The size test also keeps the unsigned subtraction from wrapping.
    return page.size() > skipAtStart + skipAtEnd ? page.substr(skipAtStart, page.size() - skipAtStart - skipAtEnd) : "";
}

std::string Shortened(const std::string& description) {
    constexpr std::size_t kLongest = 100;
    constexpr std::size_t kKept = 95;
    // A description of 120 letters becomes its first 95 and three dots, 98 in all. One of exactly
    // 100 stays whole.
    return FirstLetters(description, kLongest) == description ? description : FirstLetters(description, kKept) + "...";
}

}  // namespace

void ApplicationInfo::Describe(Fields& fields) {
    fields.Optional("artworkUrl100", artworkUrl100);
    fields.Optional("ipadScreenshotUrls", ipadScreenshotUrls);
    fields.Optional("trackName", trackName);
    fields.Optional("description", description);
    fields.Optional("trackId", trackId);
    fields.Optional("artistId", artistId);
    fields.Optional("version", version);
    fields.Optional("bundleId", bundleId);
    fields.Optional("updateDisabled", updateDisabled);
}

// Tries memory, then the cache file, then the resources. A search that finds nothing is not
// remembered, so the next call looks again.
ApplicationInfo::Ptr ApplicationInfo::GetCurrent() {
    if (!current) current = ParseRecord(Files::Read(CacheFile()), "Read AppStore Info from Cache");
    if (!current) current = GetCurrentFromResources(Utils::GetTargetPlatform());
    return current;
}

ApplicationInfo::Ptr ApplicationInfo::GetCurrentFromResources(RuntimePlatform platform) {
    if (platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer) return nullptr;
    const std::string store = platform == RuntimePlatform::Android ? "Android" : "iOS";
    // The packaged text is called "AndroidAppStoreInfo" or "iOSAppStoreInfo".
    return ParseRecord(Resources::LoadText(store + fileName), "Read AppStore Info from Resources");
}

std::shared_ptr<WebRequest> ApplicationInfo::UpdateCurrent(Action<Ptr> handler, bool force) {
    // Later callers join the load under way and share its request, even when they pass `force`.
    if (loader) {
        loader->onLoaded += handler;
        return loader->operation;
    }
    if (!force && !Utils::HasTimePassed(updateTimeStampPref, kDaysBetweenUpdates)) {
        handler(GetCurrent());
        return nullptr;
    }
    const RuntimePlatform platform = Utils::GetTargetPlatform();
    ApplicationInfo known;
    // ParseAndroidPage starts from a copy of this record and does not look for the bundle id in
    // the page, so it has to be set here.
    known.bundleId = Utils::GetApplicationBundle(platform);
    loader = std::make_shared<ApplicationInfoLoader>(platform, known);
    loader->onLoaded += handler;
    loader->onLoaded += &OnCurrentInfoUpdated;
    const auto addressOf = platform == RuntimePlatform::Android ? ApplicationInfoLoader::GetAndroidAppInfoURL
                                                                : ApplicationInfoLoader::GetiOSAppInfoURL;
    loader->LoadAppInfo(addressOf(known.bundleId, Languages::Language::English));
    return loader->operation;
}

void ApplicationInfo::OnCurrentInfoUpdated(Ptr info) {
    // Cleared before the null test, so that a failed load does not block the next update.
    loader = nullptr;
    if (!info) return;
    current = info;
    // Set only after a success. A failed load leaves the old time, so the next unforced call may
    // ask the store again.
    Utils::SetCurrentTimeToPref(updateTimeStampPref);
    if (!Files::Write(CacheFile(), ToJson(*info))) Log::Error("Save Curren Application info to cache");
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language language, RuntimePlatform platform) {
    using enum Languages::Language;
    // Android goes by language, iOS by country.
    static const std::map<Language, std::pair<const char*, const char*>> kCodes{
        {Arabic, {"ar", "bh"}},    {Chinese, {"zh", "hk"}}, {Czech, {"cs", "cz"}},      {Danish, {"da", "dk"}},
        {Dutch, {"nl", "nl"}},     {Finnish, {"fi", "fi"}}, {French, {"fr", "fr"}},     {German, {"de", "de"}},
        {Greek, {"el", "gr"}},     {Italian, {"it", "it"}}, {Japanese, {"ja", "jp"}},   {Korean, {"ko", "kr"}},
        {Norwegian, {"no", "no"}}, {Polish, {"pl", "pl"}},  {Portuguese, {"pt", "pt"}}, {Romanian, {"ro", "ro"}},
        {Russian, {"ru", "ru"}},   {Spanish, {"es", "es"}}, {Swedish, {"sv", "se"}},    {Thai, {"th", "th"}},
        {Turkish, {"tr", "tr"}},   {English, {"en", "us"}}};
    // Korean gives "ko" on Android and "kr" on iOS. A language without an entry, such as
    // Ukrainian, gets the English codes, so English must stay in the table or at() would throw.
    const auto& codes = kCodes.at(kCodes.contains(language) ? language : English);
    return platform == RuntimePlatform::Android ? codes.first : codes.second;
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, Language language) {
    return LocalServices::Get().androidStore + "/store/apps/details?id=" + appId +
           "&hl=" + GetLanguageISO2(language, RuntimePlatform::Android);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(const std::string& appId, Language language) {
    return LocalServices::Get().iosLookup + "/" + GetLanguageISO2(language, RuntimePlatform::IPhonePlayer) +
           "/lookup?bundleId=" + appId;
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& id, Language language) {
    return LocalServices::Get().iosLookup + "/" + GetLanguageISO2(language, RuntimePlatform::IPhonePlayer) +
           "/lookup?id=" + id;
}

void ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    // The captured pointer keeps the loader alive after OnCurrentInfoUpdated has let go of
    // `loader`.
    operation = GetPage(url, [self = shared_from_this()](const WebRequest& request) {
        self->operation = nullptr;
        const ApplicationInfo::Ptr result = self->Read(request);
        if (result) self->info = *result;
        // The event is emptied before its handlers run, so each is told once. After a failure they
        // are told null.
        std::exchange(self->onLoaded, {})(result);
    });
}

ApplicationInfo::Ptr ApplicationInfoLoader::Read(const WebRequest& request) const {
    if (!request.Succeeded()) {
        Log::Warning("Load Application Page error:" + request.Error());
    } else if (request.Body().empty()) {
        Log::Error("Application info loaded empty data");
    } else {
        return platform == RuntimePlatform::Android ? ParseAndroidPage(request.Body()) : ParseiOSPage(request.Body());
    }
    return nullptr;
}

ApplicationInfo::Ptr ApplicationInfoLoader::ParseAndroidPage(std::string_view page) const {
    // A long page begins with scripts, which hold look-alikes of the markers.
    constexpr std::size_t kLongPage = 400'000;
    constexpr std::size_t kScriptBytes = 350'000;
    // A page of 450,000 bytes keeps its last 100,000, while one of 400,000 is read whole.
    if (page.size() > kLongPage) page.remove_prefix(kScriptBytes);

    auto result = std::make_shared<ApplicationInfo>(info);
    PageReader reader(page);
    // Images without "=w240" in their address are passed over. Each round starts behind the last
    // marker, so the loop ends at a match or when no image is left.
    do {
        if (!reader.SkipPast("<img src=\"")) {
            Log::Warning("Parse wrong Applciation page");
            Files::Write(Folders::Cache() / "LastPageAdContent.data", page);
            return nullptr;
        }
        result->artworkUrl100 = reader.UpTo("\"");
    } while (result->artworkUrl100.find("=w240") == std::string::npos);

    // From here on a field that is not found keeps its earlier value. The order of the searches
    // matters, because the reader cannot go back.
    if (reader.SkipPast("itemprop=\"name\">") && reader.SkipPast(">"))
        result->trackName = Utils::UnencodeHtml(reader.UpTo("<"));
    // A link to "/store/apps/dev?id=42" gives the account id "store/apps/dev?id=42", which
    // LoadMostImportantApp appends to the store's address.
    if (reader.SkipPast("href=\"/store/apps/dev"))
        result->artistId = ApplicationInfo::androidAccountIdPrefix + reader.UpTo("\"");
    // In a srcset a space may follow the address, so either a space or the closing quote ends it.
    if (reader.SkipPast("data-screenshot-item-index=") && reader.SkipPast("srcset=\""))
        result->SetImageURL(reader.UpToAnyOf(" \""));
    if (reader.SkipPast("<meta itemprop=\"description\" ") && reader.SkipPast("content=\""))
        result->description = Shortened(reader.UpTo("\">"));
    if (reader.SkipPast(">Current Version<")) {
        const std::string beforeDot = reader.UpTo(".");
        if (!beforeDot.empty() && reader.SkipPast(".")) result->version = beforeDot.back() + ("." + reader.UpTo("<"));
    }
    return result;
}

ApplicationInfo::Ptr ApplicationInfoLoader::ParseiOSPage(std::string_view page) {
    try {
        const auto lookup = FromJson<AppiOSLookup>(page);
        if (!lookup.results.empty()) return std::make_shared<ApplicationInfo>(lookup.results.front());
        Log::Error("AppiOSLookup is empty");
    } catch (const ContentError& error) {
        Log::Error(std::string("AppiOSLookup is not valid: ") + error.what());
    }
    return nullptr;
}

std::shared_ptr<WebRequest> AccountInfo::LoadMostImportantApp(const std::string& accountID) const {
    const std::string url = platform == RuntimePlatform::Android
                                ? LocalServices::Get().androidStore + "/" + accountID + "&hl=en"
                                : LocalServices::Get().iosStore + "/us/developer/id" + accountID;
    // Captures a copy, so the AccountInfo itself may be gone when the page arrives.
    return GetPage(url, [account = *this](const WebRequest& request) {
        if (!request.Succeeded()) Log::Warning("Load Account page error:" + request.Error());
        account.result(request.Succeeded() ? account.ParsePage(request.Body()) : "");
    });
}

// The list of apps lies in the middle of the page; the links around it lead to other developers' apps.
std::string AccountInfo::ParsePage(std::string_view page) const {
    if (platform == RuntimePlatform::Android) {
        PageReader reader(Middle(page, 190'000, 20'000));
        return reader.SkipPast("<a href=\"/store/apps/details?id=") ? reader.UpTo("\"") : "";
    }
    PageReader reader(Middle(page, 15'000, 85'000));
    const bool found =
        reader.SkipPast(LocalServices::Get().iosStore + "/us/app/") && reader.SkipPast("&quot;targetId&quot;:&quot;");
    // The id lies in JSON embedded in the HTML, where a quote is written as &quot;, so that text
    // ends the id.
    return found ? reader.UpTo("&quot;") : "";
}
