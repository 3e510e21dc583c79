/*
 * Keeps one manifest for the whole run and answers requests for it from memory, from a load
 * already under way or from a new load. A counter in the preferences is part of the version asked
 * for, so raising it forces a download and leaving it alone lets the cache answer. The manifest's
 * bundle names also serve to work out which languages are available.
 */
#include "core/bundles/main_manifest.h"

#include "core/bundles/bundles_manager.h"
#include "core/runtime/utils.h"
#include "core/startup/settings.h"
#include "engine/base/registration.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"

using namespace engine;
using Languages::Language;

namespace {

constexpr int kCounterPeriod = 15;

ENGINE_REGISTER(Prefs::DeclareCount(MainManifest::lastManifestCachePref));

}  // namespace

std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(Action<ManifestPtr> result_call, bool force_up_version) {
    if (!result_call) throw std::invalid_argument("resul_call");
    // With the logic off, the state becomes NotFound and the caller gets null right away.
    if (!IsEnabledManifestLogic()) BufferManifest(nullptr);
    // A failed load counts as known too, so it is not tried again unless the caller forces it.
    const bool isKnown = manifest_state == State::Loaded || manifest_state == State::NotFound;
    if ((isKnown && !force_up_version) || !IsEnabledManifestLogic()) {
        result_call(instance);
        return nullptr;
    }
    // A caller that comes during a load shares its result, and its force flag has no effect.
    if (loader) {
        loader->OnComplete(std::move(result_call));
        return loader;
    }

    // Must come before the state is set to Empty, because Empty tells ChooseCacheVersion that
    // nothing has been loaded in this run.
    const std::uint32_t version = ChooseCacheVersion(force_up_version);
    manifest_state = State::Empty;
    // The local copy keeps the loader alive when BufferManifest clears the field.
    const auto load = loader = std::make_shared<LoadManifestBundle>();
    // BufferManifest is subscribed ahead of the caller, so that a callback asking for the manifest
    // again can find it stored.
    load->OnComplete(BufferManifest).OnComplete(std::move(result_call));
    load->SetVersion(version).SetWaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds);
    load->LoadOnZeroScene();
    return load;
}

/// A refresh is a new version, which the cache does not hold.
std::uint32_t MainManifest::ChooseCacheVersion(bool force_up_version) {
    const int days = BundlesManager::settings()->update_manifest_delay;
    int counter = Prefs::GetInt(lastManifestCachePref) % kCounterPeriod;
    const bool isDue =
        manifest_state == State::Empty && (days <= 0 || Utils::HasTimePassed(timeCheckManifestPref, days));
    // Offline the counter stays put, so the cached copy still matches. With global version 10 and
    // a stored counter of 3, the result is 10 * 4 = 40; a refresh stores 4 and gives 10 * 5 = 50.
    if (Network::IsReachable() && (force_up_version || isDue)) {
        Prefs::SetInt(lastManifestCachePref, ++counter);
        if (days > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
    }
    return WEQSettings::settings().global_assets_version() * static_cast<std::uint32_t>(counter + 1);
}

bool MainManifest::IsEnabledManifestLogic() {
    // The settings need their own check, since UsesManifestFor also answers false when there are
    // none.
    return BundlesManager::settings() && !BundlesManager::UsesManifestFor(ManifestLogic::Disabled);
}

void MainManifest::BufferManifest(ManifestPtr manifest) {
    instance = std::move(manifest);
    manifest_state = instance ? State::Loaded : State::NotFound;
    loader = nullptr;
}

void MainManifest::Unload() {
    instance = nullptr;
    // Not Empty, so the next request loads the manifest again without counting as due for a
    // refresh.
    manifest_state = State::Unloaded;
}

void MainManifest::UpdateAvailableLanguagesList(ManifestPtr manifest) {
    if (!manifest || !BundlesManager::UsesManifestFor(ManifestLogic::CheckLanguages)) return;
    // The result can be used unchecked, because it is empty only for a null manifest, which is
    // ruled out above.
    WEQSettings::settings().available_languages = *GetAvailableInManifes(manifest);
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(
    const ManifestPtr& manifest, std::vector<std::string>* not_localized_result) {
    if (!manifest) {
        if (platform::Device::IsDevelopmentBuild())
            Log::Warning(
                "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
                "Asset Bundle with main Manifest must be placed: " +
                LoadManifestBundle::GetMainManifestURL());
        return std::nullopt;
    }
    std::vector<Language> languages = WEQSettings::settings().localized_local_storage;
    const std::size_t postfix = BundlesManager::GetBundle(BundlesManager::localizedBundle)->path.postfix.size();
    for (const auto& [name, hash] : manifest->bundles) {
        // Only the length of the postfix is cut off; its text is not compared. With ".locale" (7
        // characters), "english.locale" gives "english", while "nonlanguage.locale" gives
        // "nonlanguage", which goes to the other list if no language has that name.
        const std::string stem = name.size() > postfix ? name.substr(0, name.size() - postfix) : "";
        const Language lang = ParseEnum<Language>(stem, true).value_or(Language::None);
        if (lang == Language::None) {
            if (not_localized_result) not_localized_result->push_back(name);
        } else if (std::ranges::count(languages, lang) == 0) {
            languages.push_back(lang);
        }
    }
    return languages;
}
