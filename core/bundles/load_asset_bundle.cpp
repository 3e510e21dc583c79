/*
 * Loads one bundle as a routine and hands the result, or null, to the subscribed callbacks.
 * GetInstruction chooses between a local file and a download. For a download, LoadRemote makes one
 * request after another: WatchRequest waits for it, and TakeOutcome turns its end into a stop, an
 * immediate repeat or a delayed one. Bundles and final failures both leave through BreakLoad, and
 * a loader that is already done reports nothing more. The manifest loader at the end adds a second
 * set of callbacks, which receive the manifest taken out of the bundle.
 */
#include "core/bundles/load_asset_bundle.h"

#include "core/analytics/analytics_front.h"
#include "core/bundles/bundles_manager.h"
#include "core/runtime/debug.h"
#include "core/runtime/next_frame_call.h"
#include "core/runtime/utils.h"
#include "core/scenes/scene_loader_base.h"
#include "core/startup/settings.h"
#include "core/ui/network_wait.h"
#include "core/ui/service_message.h"
#include "core/ui/warning_panel.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/net/bundle_request.h"
#include "engine/net/network.h"

using namespace engine;

namespace {

constexpr int kNotFound = 404;
constexpr float kRetrySeconds = 3.f;
/// On top of the request's own time-out.
constexpr float kStallGraceSeconds = 5.f;
/// A cut download is repeated for free, but a server that cuts every one must not be asked for ever.
constexpr int kFreeRepeats = 3;

void Analyse(const std::string& value) {
    WEQ::AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable, value);
}

void Trace(const std::string& message) {
    WEQDebugExtensions::Log(WEQDebug::AssetBundles, message);
}

void Complain(const std::string& message) {
    WEQDebugExtensions::Error(WEQDebug::AssetBundles, message);
}

std::string AlternativeRoot() {
    return BundlesManager::settings() ? BundlesManager::settings()->global_bundle_storage_alernativePath : "";
}

// The reference doubles as the record that a panel is open, so this may be called every frame
// without stacking panels. It is emptied before the panel is hidden.
void ShowWaiting(Ref<WEQ::WarningPanel>& panel, bool show) {
    if (show && !panel)
        panel = WEQ::WarningPanel::Show(WEQ::WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
    if (!show && panel) std::exchange(panel, nullptr)->HideMessage();
}

}  // namespace

LoadAssetBundle::LoadAssetBundle(std::string url) : LoadableObject(std::move(url)) {}

LoadAssetBundle& LoadAssetBundle::OnComplete(Receiver callback) {
    OnLoadDone += std::move(callback);
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
    return SetVersion(WEQSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetHash(Hash128 hash) {
    bundle_hash = hash;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool is_wait_connection) {
    allow_wait_connection = is_wait_connection;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
    allow_update_app_dialogue = allow;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
    allowed_attempts = attempts;
    return *this;
}

// Keeps the callbacks and the hash. Whoever points the loader at another bundle must set a
// matching hash afterwards, as ManagedBundle does with InitHash.
LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
    _identifier = std::move(url);
    return Reset();
}

LoadAssetBundle& LoadAssetBundle::Reset() {
    _isDone = false;
    loadPrepared = false;
    return *this;
}

float LoadAssetBundle::progress() const {
    if (isDone()) return 1.f;
    // Falls back to 0 during the pause before a retry, because LoadRemote has cleared the request
    // by then.
    return load_operation ? load_operation->Progress() : 0.f;
}

void LoadAssetBundle::Dispose() {
    LoadableObject::Dispose();
    // Callbacks still waiting are dropped without being called.
    OnLoadDone.Clear();
    ShowWaiting(network_panel, false);
}

bool LoadAssetBundle::IsCached() const {
    return BundleCache::IsCached(bundle_url(), bundle_hash);
}

void LoadAssetBundle::ClearAllCachedVersions() const {
    BundleCache::ClearAllVersions(bundle_url());
}

AssetBundlePtr LoadAssetBundle::Load() {
    // A callback may drop the last owner of this loader, as ManagedBundle::OnBundleLoaded does by
    // clearing its field. This reference keeps the object alive until Dispose has run.
    const auto keptThroughCallbacks = weak_from_this().lock();
    const AssetBundlePtr bundle = AssetBundle::LoadFromFile(bundle_url());
    CallLoadDoneEvent(bundle);
    Dispose();
    return bundle;
}

Routine LoadAssetBundle::GetInstruction() {
    // Has to come before LoadRemote, which looks up the cache by address and hash.
    if (bundle_hash == Hash128{}) SetGlobalVersion();
    return IsValidURL() ? LoadRemote() : LoadLocal();
}

Routine LoadAssetBundle::LoadLocal() {
    Trace("Start Local load: " + bundle_url());
    // Puts the result off by a frame, so that the callbacks do not run in the same frame in which
    // the routine began.
    co_await NextFrame();
    OnLoadDoneReturn(AssetBundle::LoadFromFile(bundle_url()));
}

Routine LoadAssetBundle::LoadRemote() {
    attempts_left = allowed_attempts;
    _cutDownloads = 0;
    cached_version = IsCached();
    Trace(fmt::format("Start Load: {} Cached: {}", bundle_url(), cached_version ? "True" : "False"));
    // A cached bundle skips the network check and the analytics, and can therefore be loaded
    // offline.
    if (!cached_version) {
        Trace("Is Cached: " + bundle_url() + " Cached: False");
        if (allow_wait_connection) {
            Routine waiting = WEQ::NetworkReachabilityHandler::WaitAllowLoading([this] { return StillWaitReachable(); },
                                                                                [this] { return StillShowDialog(); });
            co_await waiting;
        } else if (!Network::IsReachable()) {
            Trace("Skip Load: " + bundle_url() + " Not Reachable network");
            // Gives up without using any attempts, since no request has been made yet.
            BreakLoad(nullptr);
            co_return;
        }
        Analyse("Started");
    }

    const WEQSettingsData& settings = WEQSettings::settings();
    std::string altPath;
    if (!AlternativeRoot().empty() && !settings.global_bundle_storage_path.empty()) {
        // Swaps the storage root inside the address: with the roots "main" and "spare",
        // "main/a.locale" becomes "spare/a.locale". The path stays empty, meaning no second
        // server, unless both roots are set.
        altPath = ReplaceAll(bundle_url(), settings.global_bundle_storage_path, AlternativeRoot());
    }

    for (Next next = Next::RepeatNow; next != Next::End && !isDone();) {
        // Chosen anew on each pass, so that a switch made by UseAlternativeServer takes effect
        // with the very next request.
        const std::string url = isUsingAlternativeServer && !altPath.empty() ? altPath : bundle_url();
        load_operation = std::make_shared<BundleRequest>(url, bundle_hash, settings.asset_bundle_request_timeout);
        const auto request = load_operation;
        co_await WatchRequest();
        next = TakeOutcome(!altPath.empty());
        // A callback may already have started the next load.
        if (load_operation == request) load_operation = nullptr;
        if (next == Next::RepeatLater) co_await Seconds(kRetrySeconds);
    }
    while (_waitsForUpdate) co_await NextFrame();
}

/// Ends when the request is done, has stood still for too long, or is no longer wanted.
Routine LoadAssetBundle::WatchRequest() {
    // Limits a standstill, not the whole download: each change of progress starts the time again.
    // With a request time-out of 20, the wait is cut off after 25 seconds without progress.
    const float patience =
        static_cast<float>(WEQSettings::settings().asset_bundle_request_timeout) + kStallGraceSeconds;
    const auto request = load_operation;
    float lastProgress = 0.f;
    float timeToAbort = Time::UnscaledNow() + patience;
    do {
        co_await NextFrame();
        if (request->Progress() != lastProgress) {
            lastProgress = request->Progress();
            timeToAbort = Time::UnscaledNow() + patience;
        }
        if (!cached_version && !isDone()) {
            // The size may still be 0 in the first frames, so it is asked for until it is known.
            if (content_length == 0) content_length = request->ContentLength();
            HandleNotReachableMessage();
        }
    } while (!request->IsDone() && !isDone() && Time::UnscaledNow() <= timeToAbort);
    // TakeOutcome reads the field, so the request watched here is put back in case the field
    // changed while this routine was waiting.
    load_operation = request;
}

// The order of the checks matters. A loader that is already done ignores its request, and an
// unfinished request can only mean a stall. The 404 test precedes the error test, so a missing
// bundle neither uses up attempts nor switches to the second server.
LoadAssetBundle::Next LoadAssetBundle::TakeOutcome(bool hasAlternative) {
    if (isDone()) return Next::End;
    if (!load_operation->IsDone()) return CountFailure("Timeout");
    if (load_operation->ResponseCode() == kNotFound) return TakeNotFound();
    if (load_operation->Error().empty()) return TakeAnswer();
    // The switch costs no attempt. It happens once, because the flag then stays set and later
    // errors are counted as failures.
    if (hasAlternative && !isUsingAlternativeServer) {
        UseAlternativeServer();
        return Next::RepeatNow;
    }
    return CountFailure(fmt::format("{}|Code:{}", load_operation->Error(), load_operation->ResponseCode()));
}

// Where an update may be offered, no callback is called: the flag set here keeps LoadRemote
// waiting behind the dialogue. Otherwise the callbacks get null at once.
LoadAssetBundle::Next LoadAssetBundle::TakeNotFound() {
    if (!allow_update_app_dialogue || IsEditorOrStandalone()) {
        BreakLoad(nullptr);
        return Next::End;
    }
    WEQ::ServiceMessage::Hide();
    Analyse("Not found " + load_operation->Url());
    WEQ::WarningPanel::ShowUpdateApplication();
    _waitsForUpdate = true;
    return Next::End;
}

LoadAssetBundle::Next LoadAssetBundle::TakeAnswer() {
    const std::string& url = load_operation->Url();
    Trace(fmt::format("Complete: {} Cached: {}", url, cached_version ? "True" : "False"));
    const AssetBundlePtr loaddedBundle = load_operation->Bundle();
    if (loaddedBundle) {
        if (!cached_version) {
            Analyse("Done");
            // Runs only after a fresh download, and passes the hash of the version that is to be
            // kept.
            PathInfo::ClearOtherCachedVersions(bundle_url(), bundle_hash.ToString());
        }
        BreakLoad(loaddedBundle);
        return Next::End;
    }
    // The loader is not done at this point, so this is the request's own progress. Full progress
    // without a bundle counts as a failure, while anything less is treated as a cut download.
    if (progress() == 1.f) return CountFailure(fmt::format("Bundle is Null|Code:{}", load_operation->ResponseCode()));

    Trace(fmt::format("Bundle was loaded not fully: {}:{}/{}", url, load_operation->BytesReceived(), content_length));
    ClearAllCachedVersions();
    // The first three cuts repeat at once and for free. The fourth and later ones go through
    // CountFailure, as the counter is reset only when a new load begins.
    if (++_cutDownloads > kFreeRepeats) return CountFailure("Not fully downloaded");
    Analyse("Not fully downloaded");
    return Next::RepeatNow;
}

// Starting from 3 attempts, a patient loader goes 3, 2, 1, 0 and stops at the fourth failure. One
// that pays twice goes from 3 to 1 at the first failure, and at the second reaches 0 and stops.
LoadAssetBundle::Next LoadAssetBundle::CountFailure(const std::string& message) {
    if (IsBreakOnError(message)) return Next::End;
    // Whoever would not wait for the network is in a hurry: each failure costs two attempts.
    if ((!allow_wait_connection || IsEditorOrStandalone()) && IsBreakOnError(last_error)) return Next::End;
    return Next::RepeatLater;
}

bool LoadAssetBundle::IsBreakOnError(std::string error_message) {
    if (error_message.empty()) error_message = "Skip on lost connection";
    Complain("Load error: " + error_message + ". URL: " + bundle_url());
    // A repeated message is sent to analytics only once in a row, which also keeps the second
    // charge in CountFailure from being reported.
    if (error_message != last_error) Analyse(error_message);
    // Tested before the count goes down, so the number is that of retries after the first request.
    // With 0, the first failure ends the load.
    if (attempts_left <= 0) {
        BreakLoad(nullptr);
        return true;
    }
    Trace(fmt::format("Attempts left:{}", --attempts_left));
    last_error = std::move(error_message);
    return false;
}

// Ends a load that succeeded as well as one that failed. The waiting messages are closed before
// the callbacks run.
void LoadAssetBundle::BreakLoad(const AssetBundlePtr& result) {
    WEQ::ServiceMessage::Hide();
    ShowWaiting(network_panel, false);
    OnLoadDoneReturn(result);
}

void LoadAssetBundle::OnLoadDoneReturn(const AssetBundlePtr& assetBundle) {
    if (isDone()) return;
    if (assetBundle && OnLoadDone.IsEmpty()) {
        Complain("Load '" + assetBundle->Name() +
                 "' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
                 "recommended to manage the downloaded AssetBundles for free resources.");
    }
    OnLoadDone(assetBundle);
}

void LoadAssetBundle::CallLoadDoneEvent(const AssetBundlePtr& bundle) {
    // The event is emptied before the calls, so a callback that subscribes again is kept for a
    // later load and is not lost with the old list.
    std::exchange(OnLoadDone, {}).Invoke(bundle);
}

bool LoadAssetBundle::StillWaitReachable() const {
    return allow_wait_connection && !isDone();
}

bool LoadAssetBundle::StillShowDialog() const {
    // A load in the background waits for the network without a dialogue. Only one for the next
    // scene may show it, and only while a level is loading.
    return loadMode == LoadMode::modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

void LoadAssetBundle::HandleNotReachableMessage() {
    // Called every frame during a download, so the panel also closes once the network is back.
    // From the first counted failure on it is left alone, until BreakLoad or Dispose closes it.
    if (last_error.empty()) ShowWaiting(network_panel, SceneLoaderBase::IsLoadingLevel() && !Network::IsReachable());
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) {
    ShowWaiting(server_panel, isShow);
}

void LoadAssetBundle::UseAlternativeServer() {
    isUsingAlternativeServer = true;
    Complain("Change server from: " + WEQSettings::settings().global_bundle_storage_path + " to: " + AlternativeRoot());
    Analyse("Change server");
}

bool LoadAssetBundle::IsEditorOrStandalone() {
    using enum platform::RuntimePlatform;
    // On these platforms a 404 gives null instead of the update dialogue, and each failure is
    // charged twice.
    return Utils::isEditor() || Utils::GetTargetPlatform() == OSXPlayer || Utils::GetTargetPlatform() == WindowsPlayer;
}

LoadManifestBundle::LoadManifestBundle(std::string url) : LoadAssetBundle(std::move(url)) {
    // The setters return the base type, so this OnComplete is the base one that takes a bundle,
    // not the overload below that takes a manifest. Passing false sets the attempts to 0.
    AllowUpdateApp(false).AllowRestartAfterError(false).OnComplete({this, &LoadManifestBundle::OnBundleLoadDone});
}

std::string LoadManifestBundle::GetMainManifestURL() {
    // Needs bundles to be switched on, because the root is taken from the localized bundle without
    // a check.
    const std::string& root = BundlesManager::GetBundle(BundlesManager::localizedBundle)->path.prefix;
    return PathInfo(root, PathInfo::GetPlatformFolderName()).Path();
}

LoadManifestBundle& LoadManifestBundle::OnComplete(Action<ManifestPtr> callback) {
    _onManifestLoaded += std::move(callback);
    return *this;
}

void LoadManifestBundle::OnBundleLoadDone(AssetBundlePtr bundle) {
    const ManifestPtr manifest = bundle ? bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest") : nullptr;
    // The manifest callbacks serve one load only, and get null if the bundle or the manifest in it
    // could not be had.
    std::exchange(_onManifestLoaded, {}).Invoke(manifest);
    // Put off to the next frame, because OnLoadDone may still be passing the bundle to other
    // receivers.
    if (bundle) NextFrameCall::Add([bundle] { bundle->Unload(); });
}
