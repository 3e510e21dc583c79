#pragma once

#include "core/scenes/loadable.h"
#include "engine/net/asset_bundle.h"

namespace engine {
class BundleRequest;
}
namespace WEQ {
class WarningPanel;
}

/// Brings one bundle into memory, from a file or from the server by way of the cache. It carries the whole download
/// policy: waiting for the network, giving up on a stalled line, retries, the second server and asking for an update.
class LoadAssetBundle : public LoadableObject {
public:
    /// Gets null when the bundle could not be had.
    using Receiver = engine::Action<engine::AssetBundlePtr>;

    static constexpr const char* analyticsTable = "asset_bundle";
    static constexpr int kDefaultAttempts = 3;
    /// Once set, it holds for every download of the run.
    static inline bool isUsingAlternativeServer = false;

    explicit LoadAssetBundle(std::string url);

    engine::Routine GetInstruction() override;
    float progress() const override;
    void Dispose() override;
    /// Opens a local file at once, and releases the loader.
    engine::AssetBundlePtr Load();

    LoadAssetBundle& OnComplete(Receiver callback);
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash(engine::Hash128::OfVersion(version)); }
    LoadAssetBundle& SetHash(engine::Hash128 hash);
    LoadAssetBundle& SetWaitNetworkReachable(bool is_wait_connection);
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? kDefaultAttempts : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    LoadAssetBundle& SetURL(std::string url);
    /// Makes it loadable again.
    LoadAssetBundle& Reset();

    std::string bundle_url() const { return identifier(); }
    bool IsCached() const;
    void ClearAllCachedVersions() const;
    /// Calls the callbacks and drops them.
    void CallLoadDoneEvent(const engine::AssetBundlePtr& bundle);
    void HandleWaitServerConnection(bool isShow);

    /// All zero stands for the global version.
    engine::Hash128 bundle_hash;
    /// The callbacks stay subscribed after a load, until the loader is released.
    engine::Event<engine::AssetBundlePtr> OnLoadDone;

private:
    /// What follows a request.
    enum class Next { End, RepeatNow, RepeatLater };

    engine::Routine LoadLocal();
    engine::Routine LoadRemote();
    engine::Routine WatchRequest();
    Next TakeOutcome(bool hasAlternative);
    Next TakeAnswer();
    Next TakeNotFound();
    Next CountFailure(const std::string& message);
    bool IsBreakOnError(std::string error_message);
    void BreakLoad(const engine::AssetBundlePtr& result);
    void OnLoadDoneReturn(const engine::AssetBundlePtr& assetBundle);
    bool StillWaitReachable() const;
    bool StillShowDialog() const;
    void HandleNotReachableMessage();
    static void UseAlternativeServer();
    static bool IsEditorOrStandalone();

    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = kDefaultAttempts;
    int attempts_left = kDefaultAttempts;
    std::string last_error;
    bool cached_version = false;
    int _cutDownloads = 0;
    bool _waitsForUpdate = false;
    std::shared_ptr<engine::BundleRequest> load_operation;
    engine::Ref<WEQ::WarningPanel> network_panel;
    engine::Ref<WEQ::WarningPanel> server_panel;
};

/// The loader of the bundle that lists all the others. It is never retried and never asks for an update.
class LoadManifestBundle : public LoadAssetBundle {
public:
    explicit LoadManifestBundle(std::string url = GetMainManifestURL());

    static std::string GetMainManifestURL();
    LoadManifestBundle& OnComplete(engine::Action<engine::ManifestPtr> callback);

private:
    void OnBundleLoadDone(engine::AssetBundlePtr bundle);

    engine::Event<engine::ManifestPtr> _onManifestLoaded;
};
