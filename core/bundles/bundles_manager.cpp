/*
 * Starts the managed bundles, fetches the ones left over in the background and reloads them on
 * request. The settings object holds the list, and a null one means that bundles are off.
 * StaticAwake first asks for the manifest, then PrepareLoaders lets each bundle tie itself to its
 * scenes. Once the zero scene is unloaded, PrepareNext works through the rest one by one, with
 * prepareNowIndex as its place in the list.
 */
#include "core/bundles/bundles_manager.h"

#include "core/bundles/main_manifest.h"
#include "core/developer/hidden_menu_extension.h"
#include "core/runtime/debug.h"
#include "core/scenes/scene_loader_base.h"
#include "core/startup/awake_static.h"
#include "core/startup/settings.h"
#include "core/ui/canvas_constructor.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

using namespace engine;

ENGINE_DATA(BundlesSettingsData);
CORE_STARTUP(BundlesManager::StaticAwake);
HIDDEN_MENU_EXTENSION(Utility, 0, BundlesManager::AddReloadBundlesToHiddenMenu);

namespace {

std::shared_ptr<BundlesSettingsData> LoadSettings() {
    if (!WEQSettings::settings().asset_bundle_storage_enabled) return nullptr;
    auto settings = Resources::Load<BundlesSettingsData>("AssetBundlesSettings");
    if (!settings) settings = std::make_shared<BundlesSettingsData>();
    WEQDebugExtensions::SetEnabled(WEQDebug::AssetBundles, settings->debug_mode);
    return settings;
}

}  // namespace

BundlesSettingsData::BundlesSettingsData() {
    // The order must match localizedBundle = 0 and nonLocalizedBundle = 1, which serve as indexes
    // into this list.
    for (const std::string postfix : {".locale", "nonlanguage.locale"}) {
        bundles.push_back(std::make_shared<ManagedBundle>(PathInfo(PathInfo::main_project_folder, postfix)));
    }
    bundles[BundlesManager::localizedBundle]->localized = true;
}

void BundlesSettingsData::Describe(Fields& fields) {
    fields.Optional("manifest_state", manifest_state);
    fields.Optional("update_manifest_delay", update_manifest_delay);
    fields.Optional("debug_mode", debug_mode);
    fields.Optional("wait_network_for_sounds", wait_network_for_sounds);
    fields.Optional("global_bundle_storage_alernativePath", global_bundle_storage_alernativePath);
    fields.Optional("bundles", bundles);
}

const std::shared_ptr<BundlesSettingsData>& BundlesManager::settings() {
    // Loaded at the first call and then kept, a null result included, so changing the storage flag
    // later in the run has no effect here.
    static const auto loaded = LoadSettings();
    return loaded;
}

bool BundlesManager::UsesManifestFor(ManifestLogic purpose) {
    // Every bit of the purpose must be set: CheckAll (6) gives true for CheckHashVersion (6 & 4 =
    // 4) and false for Disabled (6 & 1 = 0).
    return settings() && BundleManifestStateExtension::HasState(settings()->manifest_state, purpose);
}

Ref<ManagedBundle> BundlesManager::GetBundle(int index) {
    return index >= 0 && index < CountBundles() ? settings()->bundles[index].get() : nullptr;
}

Ref<ManagedBundle> BundlesManager::GetBundle(std::string_view postfix) {
    for (int index = 0; index < CountBundles(); ++index) {
        if (GetBundle(index)->path.postfix == postfix) return GetBundle(index);
    }
    return nullptr;
}

int BundlesManager::CountBundles() {
    return settings() ? static_cast<int>(settings()->bundles.size()) : 0;
}

void BundlesManager::LoadForNextScene(int index, ManagedBundle::Receiver callback) {
    // The index must be valid, since the result of GetBundle is used unchecked here and in
    // LoadAsync.
    GetBundle(index)->OnNextLoad(std::move(callback)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int index, ManagedBundle::Receiver callback) {
    GetBundle(index)->OnNextLoad(std::move(callback)).LoadAsync();
}

void BundlesManager::StaticAwake() {
    AwakeStatic::Done(typeid(BundlesManager));
    if (WEQSettings::AllowedAssetBundles()) MainManifest::GetManifest(PrepareLoaders);
}

void BundlesManager::PrepareLoaders(ManifestPtr) {
    for (const auto& bundle : settings()->bundles) bundle->InitDependentLogic();
    SceneManager::sceneUnloaded += ZeroSceneUnload;
}

void BundlesManager::ZeroSceneUnload(const std::string& scene) {
    if (scene != SceneLoaderBase::zero_scene) return;
    SceneManager::sceneUnloaded -= ZeroSceneUnload;
    PrepareNext(nullptr);
}

void BundlesManager::PrepareNext(AssetBundlePtr) {
    while (prepareNowIndex < CountBundles()) {
        // The index moves on before the load starts, so that the callback goes on with the next
        // bundle. Its argument is not looked at: if bundle 0 ends in null, the next call starts at
        // 1.
        const int index = prepareNowIndex++;
        if (GetBundle(index)->IsNeedPrepareLoad()) return LoadAsync(index, PrepareNext);
    }
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest(MainManifest::UpdateAvailableLanguagesList, true);
    // Joins the load started just above, if it is still running. With the manifest logic off the
    // callback gets null at once, and nothing is reloaded.
    MainManifest::GetManifest([](const ManifestPtr& manifest) {
        if (manifest) ReloadAllBundlesAndScene();
    });
}

void BundlesManager::ReloadAllBundlesAndScene() {
    for (int index = 0; index < CountBundles(); ++index) {
        const Ref<ManagedBundle> bundle = GetBundle(index);
        if (!bundle->isLoaded()) continue;
        // Lowered only around Unload, which would otherwise log an error for a bundle that all
        // scenes depend on.
        const bool everySceneNeedsIt = std::exchange(bundle->dependentAllScenes, false);
        bundle->Unload(false);
        bundle->dependentAllScenes = everySceneNeedsIt;
        bundle->LoadForNextScene();
    }
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName(), -1.f);
}

void BundlesManager::AddReloadBundlesToHiddenMenu(Ref<SceneObject> parent) {
    CanvasConstructor::AddButton(parent, "Update bundles", UpdateAndReloadAllBundles);
}
