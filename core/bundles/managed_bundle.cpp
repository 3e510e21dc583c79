/*
 * Ties one bundle to the scenes that need it, and keeps it in memory or on its way there. Two
 * fields carry the state: the bundle in memory, and the loader for the next load, which exists
 * only from its preparation until its success or an abort. Every way of loading passes through
 * PrepareLoadAction, which subscribes OnBundleLoaded to swap the new bundle in. Scene changes
 * arrive through TryShow, which loads or unloads as the list of scenes demands.
 */
#include "core/bundles/managed_bundle.h"

#include "core/bundles/bundles_manager.h"
#include "core/bundles/main_manifest.h"
#include "core/localization/languages.h"
#include "core/runtime/debug.h"
#include "core/scenes/scene_loader_base.h"
#include "core/startup/settings.h"
#include "core/store/const_settings.h"
#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/net/bundle_request.h"

using namespace engine;
using Languages::Language;

namespace {

/// Ahead of every other offer, so that the download is known before anything is shown.
constexpr int kOfferPriority = 500;

void Trace(const std::string& message) {
    WEQDebugExtensions::Log(WEQDebug::AssetBundles, message);
}

bool TraceCached(bool cached) {
    Trace(cached ? "Cached True" : "Cached False");
    return cached;
}

}  // namespace

void ManagedBundle::Describe(Fields& fields) {
    fields.Required("path", path);
    fields.Optional("versionFolder", versionFolder);
    fields.Optional("allowRestartAfterErrorAttemts", allowRestartAfterErrorAttemts);
    fields.Optional("dependentScenesArray", dependentScenesArray);
    fields.Optional("dependentAllScenes", dependentAllScenes);
    fields.Optional("localized", localized);
    fields.Optional("awakePrepare", awakePrepare);
    fields.Optional("unloadOnOtherScenes", unloadOnOtherScenes);
}

float ManagedBundle::progress() const {
    // The loader goes first, so while a replacement is loading its progress counts, even though
    // the old bundle is still in memory.
    if (loader) return loader->progress();
    return isLoaded() ? 1.f : 0.f;
}

std::string ManagedBundle::name() const {
    // The loader may be aimed at another language than the current one, so its address decides.
    // Without a loader, a localized bundle in a language named English with the postfix ".locale"
    // is called "english.locale".
    if (loader) return BundleCache::FileName(loader->bundle_url());
    return localized ? ToLower(Languages::GetLanguageName()) + path.postfix : BundleCache::FileName(path.postfix);
}

std::string ManagedBundle::GetURL(Language lang) const {
    return path.Path(lang, PathInfo::GetPlatformFolderName(),
                     IsGlobalVersionFolder() ? WEQSettings::settings().global_assets_version_folder() : versionFolder);
}

std::string ManagedBundle::ToString() const {
    return GetURL(localized ? Languages::GetLanguage() : Language::None);
}

// An empty address keeps an existing loader as it is; any other aims it at a new bundle and renews
// the hash. Each call also sets the attempts back to the configured number, so a different number
// has to be set after the other setters.
LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
    if (!loader) {
        loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        // The loader must already be stored here, because InitHash calls PrepareLoader again and
        // would otherwise create another one without end.
        InitHash();
    } else if (!url.empty()) {
        loader->SetURL(url);
        InitHash();
    }
    return loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

std::shared_ptr<LoadAssetBundle> ManagedBundle::GetLoader() {
    PrepareLoader();
    return loader;
}

// The hash comes from the manifest, from the global version or from the number in the bundle's own
// version folder.
void ManagedBundle::InitHash() {
    if (BundlesManager::UsesManifestFor(ManifestLogic::CheckHashVersion)) {
        MainManifest::GetManifest({this, [this](const ManifestPtr& manifest) {
                                       // The manifest may arrive much later, when the loader has
                                       // been released. Without this check SetHash would create a
                                       // new one.
                                       if (loader) SetHash(manifest);
                                   }});
    } else if (IsGlobalVersionFolder()) {
        PrepareLoader().SetGlobalVersion();
    } else {
        PrepareLoader().SetVersion(ConstSettings::GetVersionNumber(versionFolder));
    }
}

bool ManagedBundle::IsCached() {
    // Creates the loader if there is none, unlike the overload below, which leaves the state of
    // this object untouched.
    return TraceCached(PrepareLoader().IsCached());
}

bool ManagedBundle::IsCached(Language target, Hash128 hash) const {
    return TraceCached(BundleCache::IsCached(GetURL(target), hash));
}

ManagedBundle& ManagedBundle::SetHash(Hash128 hash) {
    PrepareLoader().SetHash(hash);
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(const ManifestPtr& manifest) {
    // Without a manifest the hash stays as it was. One that is still all zero is replaced by the
    // global version when the load starts.
    return manifest ? SetHash(manifest->HashOf(name())) : *this;
}

ManagedBundle& ManagedBundle::OnNextLoad(Receiver callback) {
    // The callback belongs to the loader and goes when that is released, whereas those given to
    // OnEachLoad stay with this object.
    PrepareLoader().OnComplete(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const Receiver& callback) {
    if (loader) loader->OnLoadDone -= callback;
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Receiver callback) {
    eachLoad += std::move(callback);
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait_connection) {
    PrepareLoader().SetWaitNetworkReachable(wait_connection);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
    PrepareLoader().AllowRestartAfterError(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
    PrepareLoader().AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
    PrepareLoader().AllowUpdateApp(allow);
    return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language target) {
    // Only aims the loader. The bundle in memory stays until a load is started and succeeds.
    PrepareLoader(GetURL(target));
    return *this;
}

// Returns null when there is nothing to start, because the wanted bundle is already in memory. The
// names are compared, so a bundle in another language does not count as the wanted one.
std::shared_ptr<LoadAssetBundle> ManagedBundle::PrepareLoadAction() {
    if (bundle && bundle->Name() == name()) {
        Trace("Already loaded bundle: " + name());
        // A loader that is kept but never started would report no progress for ever.
        if (const auto unneeded = std::exchange(loader, nullptr)) unneeded->CallLoadDoneEvent(bundle);
        return nullptr;
    }
    if (!loader) PrepareLoader();
    const Receiver take(this, &ManagedBundle::OnBundleLoaded);
    // A loader kept after a failure still has its callbacks, and subscribing twice would run
    // OnBundleLoaded twice for one load.
    if (!loader->OnLoadDone.Contains(take)) loader->OnComplete(take);
    return loader;
}

void ManagedBundle::LoadForNextScene() {
    // A finished loader with no bundle in memory has failed. Dropping it makes PrepareLoadAction
    // build a new one with a newly chosen hash.
    if (!bundle && loader && loader->isDone()) AbortLoad();
    Trace(loader && loader->isDone() ? "State: True" : "State: False");
    if (const auto load = PrepareLoadAction()) {
        Trace("Init load for next scene bundle: " + name());
        load->LoadForNextScene();
    }
}

void ManagedBundle::LoadAsync() {
    if (const auto load = PrepareLoadAction()) {
        Trace("Init Async load bundle: " + name());
        load->LoadAsync();
    }
}

void ManagedBundle::LoadOnZeroScene() {
    if (const auto load = PrepareLoadAction()) {
        Trace("Init Zero scene load bundle: " + name());
        load->LoadOnZeroScene();
    }
}

void ManagedBundle::OnBundleLoaded(AssetBundlePtr loaded) {
    // After a failure both the old bundle and the loader are kept.
    if (!loaded) return Trace("OnBundleLoaded is Null");
    Unload(true);
    // Stored before eachLoad runs, so that its receivers already find the bundle here.
    bundle = loaded;
    eachLoad(loaded);
    loader = nullptr;
    Trace("Loaded in memory " + loaded->Name());
}

void ManagedBundle::AbortLoad() {
    if (loader) std::exchange(loader, nullptr)->Dispose();
}

// The argument makes no difference: both values do the same.
void ManagedBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    if (!bundle) return;
    Trace("Unload from memory " + bundle->Name());
    // This only logs; the bundle is unloaded all the same.
    if (dependentAllScenes) {
        WEQDebugExtensions::Error(
            WEQDebug::AssetBundles,
            bundle->Name() +
                " is dependent all scenes but you call unload Bundle. You must Load again for use Assets from Bundle");
    }
    std::exchange(bundle, nullptr)->Unload();
}

void ManagedBundle::Dispose() {
    // The load is stopped first, so that it cannot deliver a bundle after the unload.
    AbortLoad();
    Unload(false);
}

bool ManagedBundle::IsNeededBy(const std::string& scene) const {
    return std::ranges::count(dependentScenesArray, scene) > 0;
}

void ManagedBundle::InitDependentLogic() {
    if (dependentAllScenes) return LoadForNextScene();
    // A bundle with no scenes listed is left to BundlesManager::PrepareNext, which loads it if
    // awakePrepare is set.
    if (dependentScenesArray.empty()) return;
    // Needs this object to be owned by a shared pointer, as the ones in the settings list are.
    SceneLoaderBase::AddOffer(shared_from_this());
    // The scene already being headed for is checked here directly, without waiting for a call to
    // TryShow.
    if (IsNeededBy(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

bool ManagedBundle::IsNeedPrepareLoad() {
    if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
    // One that is unloaded between its scenes only needs to be in the cache.
    return !unloadOnOtherScenes || dependentScenesArray.empty() || !IsCached();
}

int ManagedBundle::priority() const {
    return kOfferPriority;
}

// Never shows anything and always answers Skipped; the offer serves as a hook on scene changes.
// With "Battle" as the only listed scene, going there from "Menu" loads the bundle, and going back
// unloads it if unloadOnOtherScenes is set.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
    Trace("Check '" + name() + "'bundle dependencies for scene " + target_scene);
    if (current_scene == target_scene) return OfferReply::Skipped;
    if (IsNeededBy(target_scene)) {
        if (!isLoaded()) LoadForNextScene();
    } else if (unloadOnOtherScenes) {
        Unload(false);
    }
    return OfferReply::Skipped;
}
