/*
 * Gets bundles through a cache on disk. `BundleRequest` tries the cache in its constructor and
 * starts a download only on a miss; the `completed` handler then opens the archive and stores it.
 * With no download, the accessors describe a request that is already finished. A download moves on
 * only while `WebRequest::PollAll` is being run.
 */
#include "engine/net/bundle_request.h"

#include "engine/net/web_request.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Each file name has a folder and each version a file in it. Only the file name counts, so
// a/sounds and b/sounds share a folder.
std::optional<fs::path> CacheFile(std::string_view location, Hash128 version) {
    const std::string name = BundleCache::FileName(location);
    if (!Files::IsPlainName(name)) return std::nullopt;
    return Folders::Cache() / "bundles" / name / version.ToString();
}

}  // namespace

std::string BundleCache::FileName(std::string_view location) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole location is the
    // name.
    return std::string(location.substr(location.rfind('/') + 1));
}

bool BundleCache::IsCached(std::string_view location, Hash128 version) {
    const auto file = CacheFile(location, version);
    return file && Files::Exists(*file);
}

AssetBundlePtr BundleCache::Open(std::string_view location, Hash128 version) {
    const auto file = CacheFile(location, version);
    if (!file) return nullptr;
    // As large as a download may be.
    const AssetBundlePtr bundle =
        AssetBundle::Open(FileName(location), Files::Read(*file, WebRequest::kLargestBody).value_or(""));
    // Otherwise `IsCached` would go on answering yes for a file that does not open.
    if (!bundle) Files::Delete(*file);
    return bundle;
}

void BundleCache::Store(std::string_view location, Hash128 version, std::string_view archive) {
    if (const auto file = CacheFile(location, version)) Files::Write(*file, archive);
}

void BundleCache::ClearAllVersions(std::string_view location) {
    // Any version would do here, since only the parent folder is used.
    const auto file = CacheFile(location, {});
    if (!file) return;
    std::error_code noFolder;
    // With an error code passed, a missing folder gives an empty range instead of an exception.
    for (const auto& item : fs::directory_iterator(file->parent_path(), noFolder)) Files::Delete(item.path());
    Files::Delete(file->parent_path());
}

void BundleCache::ClearOtherVersions(std::string_view location, Hash128 kept) {
    const auto file = CacheFile(location, kept);
    if (!file) return;
    std::error_code noFolder;
    for (const auto& item : fs::directory_iterator(file->parent_path(), noFolder)) {
        if (item.path() != *file) Files::Delete(item.path());
    }
}

// `_bundle` is initialised from `_url`, not from the moved-from `url`, so `_url` must stay
// declared before it.
BundleRequest::BundleRequest(std::string url, Hash128 version, int timeoutSeconds)
    : _url(std::move(url)), _bundle(BundleCache::Open(_url, version)) {
    if (_bundle) return;
    _download = WebRequest::Get(_url, timeoutSeconds);
    // The download dies with this request, so the handler cannot outlive it.
    _download->completed += [this, version] {
        if (_download->Succeeded()) _bundle = AssetBundle::Open(BundleCache::FileName(_url), _download->Body());
        // `_bundle` was null when the download began, so if it is set now, this very answer has
        // opened.
        if (_bundle) BundleCache::Store(_url, version, _download->Body());
    };
}

bool BundleRequest::IsDone() const {
    // Done does not mean successful: `Bundle()` may still be null.
    return !_download || _download->IsDone();
}

std::string BundleRequest::Error() const {
    // An answer that broke off gives no error here, although the download itself has one.
    return _download && !_download->WasCutShort() ? _download->Error() : "";
}

int BundleRequest::ResponseCode() const {
    // 0 when the bundle came from the cache, as no server was asked.
    return _download ? _download->ResponseCode() : 0;
}

float BundleRequest::Progress() const {
    return _download ? _download->Progress() : 1.f;
}

std::int64_t BundleRequest::BytesReceived() const {
    return _download ? std::ssize(_download->Body()) : 0;
}

std::int64_t BundleRequest::ContentLength() const {
    return _download ? _download->ContentLength() : 0;
}

}  // namespace engine
