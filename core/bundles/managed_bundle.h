#pragma once

#include <limits>

#include "core/bundles/load_asset_bundle.h"
#include "core/scenes/scene_offer.h"
#include "core/startup/path_info.h"

/// One bundle of the settings: where it lives, which scenes need it, and its archive once that is loaded.
/// As a scene offer it never shows anything; it only loads and unloads itself behind the fade.
class ManagedBundle : public ISceneOffer, public std::enable_shared_from_this<ManagedBundle> {
public:
    using Receiver = LoadAssetBundle::Receiver;

    /// As `versionFolder`, stands for the settings' global one.
    static constexpr const char* globalVersionFolder = "gvf";

    ManagedBundle() = default;
    explicit ManagedBundle(PathInfo location) : path(std::move(location)) {}
    void Describe(engine::Fields& fields);

    bool isLoaded() const { return bundle != nullptr; }
    const engine::AssetBundlePtr& loadedBundle() const { return bundle; }
    float progress() const;
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
    bool isInfinityAttemptsRestartAfterError() const {
        return allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
    }
    bool IsGlobalVersionFolder() const { return versionFolder == globalVersionFolder; }
    /// Of its file.
    std::string name() const;
    std::string GetURL(Languages::Language lang) const;
    /// Its location for the current language.
    std::string ToString() const;
    bool operator==(const ManagedBundle& other) const { return path == other.path; }

    /// Makes the loader, or points it at `url`. Either way its retries go back to the bundle's own number.
    LoadAssetBundle& PrepareLoader(const std::string& url = "");
    std::shared_ptr<LoadAssetBundle> GetLoader();
    void InitHash();
    engine::Hash128 GetHash() { return PrepareLoader().bundle_hash; }
    bool IsCached();
    bool IsCached(Languages::Language target, engine::Hash128 hash) const;

    ManagedBundle& SetHash(engine::Hash128 hash);
    ManagedBundle& SetHash(const engine::ManifestPtr& manifest);
    /// After a failed load the callback stays, and hears of the loader's next load too.
    ManagedBundle& OnNextLoad(Receiver callback);
    ManagedBundle& UnsubscribeNextLoad(const Receiver& callback);
    /// The older names of the two above.
    ManagedBundle& OnComplete(Receiver callback) { return OnNextLoad(std::move(callback)); }
    ManagedBundle& Unsubscripted(const Receiver& callback) { return UnsubscribeNextLoad(callback); }
    ManagedBundle& OnEachLoad(Receiver callback);
    ManagedBundle& WaitNetworkReachable(bool wait_connection);
    ManagedBundle& AllowRestartAfterError(bool allow);
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& SetTargetLang(Languages::Language target);

    void LoadForNextScene();
    void LoadAsync();
    void LoadOnZeroScene();
    /// Callbacks that wait for the load are dropped.
    void AbortLoad();
    /// Assets are shared, so whatever is still in use outlives the archive with either answer.
    void Unload(bool unloadAllLoadedObjects);
    void Dispose();

    template <class T>
    bool TryLoadAsset(const std::string& assetName, std::shared_ptr<T>& asset) const {
        asset = bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
        return asset != nullptr;
    }

    void InitDependentLogic();
    /// Whether it should be downloaded in the background after start-up.
    bool IsNeedPrepareLoad();

    int priority() const override;
    bool type() const override { return false; }
    bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
    bool IsValid() override { return true; }
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
    std::string OfferScene() override { return name(); }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    PathInfo path;
    std::string versionFolder = globalVersionFolder;
    int allowRestartAfterErrorAttemts = LoadAssetBundle::kDefaultAttempts;
    std::vector<std::string> dependentScenesArray;
    bool dependentAllScenes = false;
    /// There is one for each language.
    bool localized = false;
    bool awakePrepare = false;
    bool unloadOnOtherScenes = false;

private:
    /// The loader to start, or null when the archive is already here.
    std::shared_ptr<LoadAssetBundle> PrepareLoadAction();
    void OnBundleLoaded(engine::AssetBundlePtr loaded);
    bool IsNeededBy(const std::string& scene) const;

    engine::AssetBundlePtr bundle;
    std::shared_ptr<LoadAssetBundle> loader;
    engine::Event<engine::AssetBundlePtr> eachLoad;
};
