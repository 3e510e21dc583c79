#pragma once

#include "core/bundles/load_asset_bundle.h"
#include "core/startup/settings_types.h"

/// Loads and keeps the list of the server's bundles. Between refreshes, and offline, it comes from the cache.
class MainManifest {
public:
    enum class State : std::uint8_t { Empty, Unloaded, Loaded, NotFound };

    static constexpr const char* lastManifestCachePref = "MainManifestCacheVersion";
    static constexpr const char* timeCheckManifestPref = "MainManifestLastTime";

    /// Hands the manifest, or null, to `result_call`. Returns the loader when that has to wait for a load.
    static std::shared_ptr<LoadManifestBundle> GetManifest(engine::Action<engine::ManifestPtr> result_call,
                                                           bool force_up_version = false);
    static State GetState() { return manifest_state; }
    static bool IsEnabledManifestLogic();
    static void Unload();

    static void UpdateAvailableLanguagesList(engine::ManifestPtr manifest);
    /// The packaged languages, then those that have a bundle. Other bundles' names go to `not_localized_result`.
    static std::optional<std::vector<Languages::Language>> GetAvailableInManifes(
        const engine::ManifestPtr& manifest, std::vector<std::string>* not_localized_result = nullptr);

private:
    static void BufferManifest(engine::ManifestPtr manifest);
    static std::uint32_t ChooseCacheVersion(bool force_up_version);

    static inline engine::ManifestPtr instance;
    static inline State manifest_state = State::Empty;
    static inline std::shared_ptr<LoadManifestBundle> loader;
};
