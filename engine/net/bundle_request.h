#pragma once

#include "engine/net/asset_bundle.h"

namespace engine {

class WebRequest;

/// Downloaded bundles, kept by file name and version. A location whose file name could lead out of the cache's
/// folder is never cached.
class BundleCache {
public:
    /// What follows the last slash.
    static std::string FileName(std::string_view location);

    static bool IsCached(std::string_view location, Hash128 version);
    /// Null, and the file dropped, when it has been damaged.
    static AssetBundlePtr Open(std::string_view location, Hash128 version);
    static void Store(std::string_view location, Hash128 version, std::string_view archive);
    static void ClearAllVersions(std::string_view location);
    static void ClearOtherVersions(std::string_view location, Hash128 kept);
};

/// Gets a bundle from the cache, or else from its server. Only an archive that arrived whole and opens is cached.
class BundleRequest {
public:
    BundleRequest(std::string url, Hash128 version, int timeoutSeconds);
    BundleRequest(const BundleRequest&) = delete;

    const std::string& Url() const { return _url; }
    bool IsDone() const;
    /// Empty when the server answered without an error. Even then the progress may have stopped short of 1, and the
    /// answer may not be a bundle.
    std::string Error() const;
    int ResponseCode() const;
    float Progress() const;
    std::int64_t BytesReceived() const;
    std::int64_t ContentLength() const;
    const AssetBundlePtr& Bundle() const { return _bundle; }

private:
    std::string _url;
    AssetBundlePtr _bundle;
    /// Null when the cache had it.
    std::shared_ptr<WebRequest> _download;
};

}  // namespace engine
