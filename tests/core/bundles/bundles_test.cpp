/*
 * Exercises bundle loading from request to use: download, retries, cache, manifest, language
 * change and scene-bound bundles. The fixture bakes real bundles, serves them from a local web
 * server and points the global settings there; tests then replace replies, cut the simulated
 * network or alter settings before creating a loader. Results of the fixture's loaders gather in
 * one shared list, and request counts show whether the server or the cache was used. Even tests
 * that provoke failures must end without a fault in the log.
 */
#include <gtest/gtest.h>

#include "core/bundles/bundles_manager.h"
#include "core/bundles/main_manifest.h"
#include "core/localization/language_picker.h"
#include "core/localization/localization_bundles.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_loader_base.h"
#include "core/startup/settings.h"
#include "core/ui/dialogue_panel.h"
#include "core/ui/warning_panel.h"
#include "engine/base/time.h"
#include "engine/net/bundle_request.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/baked_place.h"
#include "tests/support/scene_test.h"
#include "tests/support/web_server.h"

using namespace engine;
using Languages::Language;
using enum Language;

namespace {

const std::string kFolder = "AndroidBundles/";
const std::string kEnglish = kFolder + "english.locale";
const std::string kRussian = kFolder + "russian.locale";

/// A server with a set of bundles that the baker has just packed, and settings that point at it.
class Bundles : public testing::Test {
protected:
    void SetUp() override {
        // The Russian line is longer than the English one, so the length of "hello" later tells
        // which language's sound was returned.
        place.Write("voices/lines.yaml", "hello: {en: Hi, ru: Здравствуй же}");
        place.Write("sounds/effects.yaml", "beep: synth 0.2 sine 440");
        place.Write("bundles/AndroidBundles.yaml", R"(
english.locale: [Sounds/MultiLanguage/English]
russian.locale: [Sounds/MultiLanguage/Russian]
nonlanguage.locale: [Sounds/NonLanguage]
x: [Sounds/NonLanguage]
)");
        ASSERT_EQ(place.Bake(), "");
        for (const char* name : {"english.locale", "russian.locale", "nonlanguage.locale", "x", "AndroidBundles"}) {
            server.Serve(kFolder + name, {Packed(kFolder + name)});
        }
        WEQSettings::settings().asset_bundle_storage_enabled = true;
        WEQSettings::settings().global_bundle_storage_path = server.Root();
        // Fixes the system language, so that the guessed language doesn't depend on the machine
        // running the test.
        setenv("LANG", "en_GB", 1);
    }
    void TearDown() override { EXPECT_EQ(log.Faults(), 0); }

    std::string Packed(const std::string& path) const { return place.Read("bundles/" + path); }

    // The storage path is read at the time of the call, so a test that changes it must do so
    // before asking for a loader.
    std::shared_ptr<LoadAssetBundle> LoaderOf(const std::string& path) {
        const auto loader =
            std::make_shared<LoadAssetBundle>(WEQSettings::settings().global_bundle_storage_path + path);
        loader->OnComplete([this](AssetBundlePtr bundle) { results.push_back(bundle); });
        return loader;
    }
    /// Loads to the end, which calls back exactly once.
    AssetBundlePtr Finish(const std::shared_ptr<LoadAssetBundle>& loader) {
        // The list is shared by the fixture's loaders; without clearing it, earlier results would
        // break the count of one.
        results.clear();
        loader->LoadAsync();
        EXPECT_TRUE(test::RunUntil([&] { return loader->isDone(); }));
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? nullptr : results.back();
    }
    static int CachedFiles() {
        int count = 0;
        std::error_code noFolder;
        // With an error code the iterator doesn't throw when the folder is absent; it is simply at
        // its end, and the count stays 0.
        for (const auto& item : std::filesystem::recursive_directory_iterator(Folders::Cache() / "bundles", noFolder)) {
            count += item.is_regular_file();
        }
        return count;
    }
    // Language sounds and common sounds come in separate bundles, so both must have arrived. The
    // language is compared too, since a failed change ends in another one.
    static bool Speaks(Language lang) {
        return test::RunUntil([lang] {
            return LocalizationManager::storage->IsLanguageReady() && Languages::GetLanguage() == lang &&
                   !LocalizationManager::storage->nonlanguage_sounds.empty();
        });
    }
    static bool Enters(const std::string& scene) {
        Content::AddScene(scene, "[]");
        SceneLoaderBase::SwitchToScene(scene);
        return test::RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); });
    }

    test::LogCapture log;
    test::BakedPlace place;
    test::WebServer server;
    std::vector<AssetBundlePtr> results;
};

}  // namespace

TEST_F(Bundles, ADownloadIsCachedServesOfflineAndGivesWayToANewVersion) {
    const AssetBundlePtr bundle = Finish(LoaderOf(kEnglish));
    ASSERT_TRUE(bundle);
    EXPECT_GT(bundle->LoadAsset<AudioClip>("hello")->Length(), 0.1f);

    Network::simulated = NetworkReachability::NotReachable;
    EXPECT_TRUE(Finish(LoaderOf(kEnglish)));
    const auto hasty = LoaderOf(kRussian);
    // Without waiting for the network, an uncached bundle fails at once instead of holding on
    // until the connection returns.
    hasty->SetWaitNetworkReachable(false);
    EXPECT_FALSE(Finish(hasty));

    const auto newer = LoaderOf(kEnglish);
    newer->SetVersion(2).LoadAsync();
    // Version 2 isn't satisfied by the cached copy, so the loader waits offline; the request count
    // stays at 1.
    test::RunSeconds(5.f);
    EXPECT_EQ(server.Requests(kEnglish), 1);
    Network::simulated = NetworkReachability::LocalNetwork;
    // This starts a loader that is already waiting, and still just one result may arrive. The new
    // version then replaces the old file, leaving one in the cache.
    EXPECT_TRUE(Finish(newer));
    EXPECT_TRUE(newer->IsCached());
    EXPECT_EQ(CachedFiles(), 1);
}

TEST_F(Bundles, EachKindOfFailureEndsAfterItsAttemptsAndCachesNothing) {
    std::string flipped = Packed(kEnglish);
    // One changed bit leaves the size intact, so only a check of the contents can reject the
    // bundle.
    flipped[flipped.size() / 2] ^= 1;
    // Each case logs four errors, but the requests differ. The loader that doesn't wait for the
    // network makes just two, while the one that is always cut makes seven: four failures and
    // three repeats not logged as such.
    const struct {
        const char* path;
        test::WebServer::Reply reply;
        bool waitsForNetwork;
        int requests;
        const char* error;
    } cases[] = {
        {"garbage", {"no archive"}, true, 4, "Bundle is Null|Code:200"},
        {"flipped", {flipped}, true, 4, "Bundle is Null|Code:200"},
        {"broken", {"", 500}, true, 4, "HTTP 500|Code:500"},
        {"hasty", {"", 503}, false, 2, "HTTP 503|Code:503"},
        {"always-cut", {.body = flipped, .cuts = 99}, true, 7, "Not fully downloaded"},
    };
    for (const auto& example : cases) {
        server.Serve(example.path, example.reply);
        const auto loader = LoaderOf(example.path);
        loader->SetWaitNetworkReachable(example.waitsForNetwork);
        EXPECT_FALSE(Finish(loader)) << example.path;
        EXPECT_EQ(server.Requests(example.path), example.requests) << example.path;
        // The URL is part of the message, which keeps the cases apart in the log they share.
        EXPECT_EQ(log.Count(fmt::format("Load error: {}. URL: {}", example.error, loader->bundle_url())), 4)
            << example.path;
    }
    EXPECT_EQ(CachedFiles(), 0);
}

TEST_F(Bundles, ACutDownloadIsRepeatedForFreeAndAStalledOneIsGivenUp) {
    server.Serve(kEnglish, {.body = Packed(kEnglish), .cuts = 2});
    const auto cut = LoaderOf(kEnglish);
    // Restarts after errors are off, yet two cuts lead to 1 + 2 = 3 requests: repeating a cut
    // download doesn't count as a restart.
    cut->AllowRestartAfterError(false);
    EXPECT_TRUE(Finish(cut));
    EXPECT_EQ(server.Requests(kEnglish), 3);

    server.Serve(kRussian, {.hangs = true});
    const auto stalled = LoaderOf(kRussian);
    stalled->AllowRestartAfterError(false);
    const float start = Time::UnscaledNow();
    EXPECT_FALSE(Finish(stalled));
    // On a very slow machine the request's own 30 seconds run out first.
    EXPECT_LT(Time::UnscaledNow() - start, 35.2f);
    EXPECT_EQ(log.Count("Load error: Timeout"), 1);
}

TEST_F(Bundles, AMissingFileEndsQuietlyOrAsksForAnUpdateForGood) {
    const auto quiet = LoaderOf("gone");
    quiet->AllowUpdateApp(false);
    EXPECT_FALSE(Finish(quiet));
    EXPECT_FALSE(WEQ::WarningPanel::IsShown());

    results.clear();
    const auto asking = LoaderOf("gone");
    asking->LoadAsync();
    EXPECT_TRUE(test::RunUntil(WEQ::WarningPanel::IsShown));
    // With the update panel up, the load neither ends nor calls back. Two requests in all, one per
    // loader, show that a missing file isn't asked for again.
    test::RunSeconds(20.f);
    EXPECT_FALSE(asking->isDone());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(server.Requests("gone"), 2);
}

TEST_F(Bundles, ADeadFirstServerIsLeftForTheRestOfTheRun) {
    WEQSettings::settings().global_bundle_storage_path = "https://127.0.0.1:1/";
    BundlesManager::settings()->global_bundle_storage_alernativePath = server.Root();
    for (const std::string& path : {kEnglish, kRussian}) {
        const auto loader = LoaderOf(path);
        loader->AllowRestartAfterError(false);
        EXPECT_TRUE(Finish(loader));
    }
    // One switch for two loaders: the second goes straight to the alternative server. With
    // restarts off, the switch itself evidently doesn't use up an attempt.
    EXPECT_EQ(log.Count("Change server from"), 1);
}

TEST_F(Bundles, ALocalFileNeedsNoServer) {
    WEQSettings::settings().global_bundle_storage_path = Folders::Data().string() + "/";
    Files::Write(Folders::Data() / "toys", Packed(kFolder + "x"));
    EXPECT_TRUE(Finish(LoaderOf("toys")));
    // A missing local file ends with null, where the same default loader would wait for an update
    // if a server lacked the file.
    EXPECT_FALSE(Finish(LoaderOf("gone")));
    // The bundle was packed as "x"; its name follows the file it is loaded from.
    EXPECT_EQ(LoaderOf("toys")->Load()->Name(), "toys");
}

TEST_F(Bundles, TheManifestNamesTheLanguagesAndVersionsAndIsRefreshedOnlyWhenDue) {
    BundlesManager::settings()->manifest_state = ManifestLogic::CheckAll;
    WEQSettings::settings().available_languages = {German};
    setenv("LANG", "de_DE", 1);
    LocalizationBundlesStorage::Init();
    ASSERT_TRUE(Speaks(English));
    // The manifest's languages take the place of the German set above, which has no bundle, so the
    // guess falls back to English.
    EXPECT_EQ(Languages::available_languages(), (std::vector{English, Russian}));
    EXPECT_TRUE(LocalizationManager::GetSound("hello") && LocalizationManager::GetSound("beep"));
    EXPECT_EQ(Prefs::GetInt("MainManifestCacheVersion"), 1);

    // With the copy in memory dropped and the network gone, the manifest can only come from the
    // cache, and the request count stays at 1.
    MainManifest::Unload();
    Network::simulated = NetworkReachability::NotReachable;
    ManifestPtr manifest;
    MainManifest::GetManifest([&](ManifestPtr loaded) { manifest = loaded; }, true);
    ASSERT_TRUE(test::RunUntil([&] { return manifest != nullptr; }));
    EXPECT_EQ(server.Requests(kFolder + "AndroidBundles"), 1);
    EXPECT_TRUE(BundleCache::IsCached(kEnglish, manifest->HashOf("english.locale")));
    std::vector<std::string> others;
    MainManifest::GetAvailableInManifes(manifest, &others);
    // Only the names that aren't language bundles are listed.
    EXPECT_EQ(others, (std::vector<std::string>{"nonlanguage.locale", "x"}));

    Network::simulated = NetworkReachability::LocalNetwork;
    Content::AddScene("Room", "[]");
    ASSERT_TRUE(Enters("Room"));
    BundlesManager::UpdateAndReloadAllBundles();
    // Loading must be seen to start first; otherwise the next wait would succeed at once, before
    // the reload had begun.
    ASSERT_TRUE(test::RunUntil(SceneLoaderBase::IsLoadingLevel));
    ASSERT_TRUE(test::RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
    EXPECT_EQ(server.Requests(kFolder + "AndroidBundles"), 2);
    EXPECT_EQ(server.Requests(kEnglish), 1) << "its contents have not changed";
    EXPECT_TRUE(BundlesManager::GetBundle(0)->isLoaded());
}

TEST_F(Bundles, AGuessedLanguageFallsBackAndAFailedChangeCanBeTriedAgain) {
    setenv("LANG", "de_DE", 1);
    LocalizationBundlesStorage::Init();
    ASSERT_TRUE(Speaks(English));
    EXPECT_EQ(server.Requests(kFolder + "german.locale"), 1);
    const float english = LocalizationManager::GetSound("hello")->Length();

    server.Serve(kRussian, {"", 404});
    Languages::SetLanguage(Russian);
    // The new language is reported at once, before its bundle has arrived. When the download
    // fails, both the language and the stored choice return to English.
    EXPECT_EQ(Languages::GetLanguage(), Russian);
    ASSERT_TRUE(Speaks(English));
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 10);

    server.Serve(kRussian, {Packed(kRussian)});
    const auto label = test::Spawn("{Text: {}, BundleLoadingProgress: {percent: .}}")->GetComponent<Text>();
    test::RunFrames();
    Languages::SetLanguage(Russian);
    test::RunFrames();
    // The label shows progress while the bundle is on its way and a single blank once it is there.
    EXPECT_EQ(label->GetText(), "0%");
    ASSERT_TRUE(Speaks(Russian));
    EXPECT_EQ(label->GetText(), " ");
    EXPECT_GT(LocalizationManager::GetSound("hello")->Length(), english);
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 30);
}

TEST_F(Bundles, TheFlagsShowADownloadAndGoBackWhenItFails) {
    LocalizationBundlesStorage::Init();
    ASSERT_TRUE(Speaks(English));
    const auto settings = test::Spawn("{from: Service/Settings}");
    test::RunFrames();
    settings->GetComponentInChildren<WEQ::SettingsPanel>()->ShowPannel(true, false);
    test::RunFrames(3);
    const auto flags = settings->GetComponentsInChildren<WEQ::Localization::LangToggle>();
    const auto download = SceneManager::FindObject("Download")->GetComponent<Image>();
    EXPECT_FALSE(download->IsEnabled());

    server.Serve(kRussian, {"", 404});
    // Checked access throws if there is no second flag, so the plain indexing further down stays
    // in range.
    flags.at(1)->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(download->IsEnabled());
    ASSERT_TRUE(Speaks(English));
    // The flags and the download picture follow the language change, so they get a few frames to
    // catch up.
    test::RunFrames(3);
    EXPECT_TRUE(flags[0]->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(flags[1]->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(download->IsEnabled());
}

TEST_F(Bundles, OneComesAndGoesWithItsSceneAndOthersArePreparedInTurn) {
    Content::AddResource("AssetBundlesSettings", R"(
class: BundlesSettingsData
bundles:
  - {path: {prefix: main, postfix: x}, dependentScenesArray: [Shop], unloadOnOtherScenes: true}
  - {path: {prefix: main, postfix: english.locale}, awakePrepare: true}
  - {path: {prefix: main, postfix: russian.locale}, awakePrepare: true}
)");
    // The settings must be registered before this call. The numbers passed to GetBundle below
    // follow the order of their list, from 0.
    BundlesManager::StaticAwake();
    ASSERT_TRUE(Enters("InitScene"));
    // Starting at -1 tells a callback that never ran from one that saw no requests. Zero means the
    // Russian download had not begun when the English bundle finished.
    int russianRequestsMeanwhile = -1;
    BundlesManager::GetBundle(1)->OnNextLoad(
        [&](AssetBundlePtr) { russianRequestsMeanwhile = server.Requests(kRussian); });
    ASSERT_TRUE(Enters("Shop"));
    EXPECT_TRUE(BundlesManager::GetBundle("x")->isLoaded());
    EXPECT_TRUE(test::RunUntil([] { return BundlesManager::GetBundle(2)->isLoaded(); }));
    EXPECT_EQ(russianRequestsMeanwhile, 0);
    ASSERT_TRUE(Enters("Park"));
    // "x" depends on the Shop alone and is set to unload elsewhere, so entering the Park releases
    // it.
    EXPECT_FALSE(BundlesManager::GetBundle("x")->isLoaded());
}
