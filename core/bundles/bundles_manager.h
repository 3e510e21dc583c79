#pragma once

#include "core/bundles/managed_bundle.h"
#include "engine/assets/resources.h"

/// What the main manifest is used for. These are bits.
ENGINE_ENUM(ManifestLogic, Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6);

class BundleManifestStateExtension {
public:
    static bool HasState(ManifestLogic current, ManifestLogic valid) {
        return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
    }
};

/// The resource "AssetBundlesSettings". By default there are two bundles: a language's voices, and all other sounds.
class BundlesSettingsData : public engine::DataAsset {
public:
    BundlesSettingsData();
    void Describe(engine::Fields& fields) override;

    ManifestLogic manifest_state = ManifestLogic::Disabled;
    /// Days between fetches of the manifest; 0 or less fetches it at every start.
    int update_manifest_delay = 7;
    bool debug_mode = false;
    bool wait_network_for_sounds = false;
    std::string global_bundle_storage_alernativePath;
    std::vector<std::shared_ptr<ManagedBundle>> bundles;
};

/// The managed bundles of the run: their start-up, their download in the background, and reloading them all.
class BundlesManager {
public:
    static constexpr int localizedBundle = 0;
    static constexpr int nonLocalizedBundle = 1;

    /// Null when bundles are switched off.
    static const std::shared_ptr<BundlesSettingsData>& settings();
    static bool UsesManifestFor(ManifestLogic purpose);

    /// Empty when there is no such bundle.
    static engine::Ref<ManagedBundle> GetBundle(int index);
    static engine::Ref<ManagedBundle> GetBundle(std::string_view postfix);
    static int CountBundles();
    static void LoadForNextScene(int index, ManagedBundle::Receiver callback);
    static void LoadAsync(int index, ManagedBundle::Receiver callback);

    static void StaticAwake();
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene();
    static void AddReloadBundlesToHiddenMenu(engine::Ref<engine::SceneObject> parent);

private:
    static void PrepareLoaders(engine::ManifestPtr manifest);
    static void ZeroSceneUnload(const std::string& scene);
    static void PrepareNext(engine::AssetBundlePtr previous);

    static inline int prepareNowIndex = 0;
};
