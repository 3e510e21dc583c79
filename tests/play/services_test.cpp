/*
 * Plays through the game's adverts, rating dialogue, hidden menu, tester's overlay and local
 * service settings by touch, and checks what the player gets to see. The fixture marks the
 * tutorial as done before a test starts the game, and tests that change LocalServices do so before
 * the start as well. Callbacks add words to one string, so a single comparison shows which came,
 * how often and in what order. The advert manager appears only some time after the start, so most
 * advert tests wait for it first.
 */
#include <gtest/gtest.h>

#include "core/ui/key_listener.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "platform/local_services.h"
#include "platform/store.h"
#include "services/ads/ads_manager.h"
#include "services/developer/test_helper.h"
#include "services/rate_me/rate_me_module.h"
#include "services/remote/remote_config.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using engine::Prefs;
using platform::LocalServices;

namespace {

class Services : public testing::Test {
protected:
    Services() {
        // The driver is a member and so already exists here, but the game has not been started, so
        // it finds the tutorial finished from its first scene on.
        Prefs::SetInt("Tutorial", 15);
        Prefs::SetInt("TutorialComplete", 1);
    }

    // A reward asked for right after the start fails because there is no manager yet, so this
    // waits until an advert is ready.
    void StartWithAdverts(const std::string& scene = "") {
        play.Start(scene);
        play.Await("the advert manager", [] { return AdsManager::IsRewardedReady(); });
        play.Step(2);
    }
    void AskForReward() {
        // Each word ends in a blank and is added, never set, so an answer given twice would show.
        AdsManager::ShowRewardedAd([this] { outcome += "success "; }, [this] { outcome += "fail "; });
    }
    void UntilAdvertHasGone() {
        play.Await("the advert's end", [] { return !AdsInterop::isFullscreenAdVisible(); });
        play.Step(2);
    }
    void DrumOnHiddenSpot() {
        // The point is looked up once, so the later taps do not need the spot to be there still.
        const engine::Vec2 spot = play.PointOf("HiddenSpot");
        for (int tap = 0; tap < 6; ++tap) play.Tap(spot);
        play.Step(3);
    }

    test::PlayDriver play;
    std::string outcome;
};

}  // namespace

TEST_F(Services, ARewardIsOnlyGivenForAnAdvertWatchedToItsEnd) {
    play.Start();
    AskForReward();
    EXPECT_EQ(outcome, "");
    // The first request came before there was a manager and gets its fail without an advert. The
    // second advert is closed after one second and fails too, and only the third runs to its end.
    play.Wait(6.f);
    AskForReward();
    play.Wait(1.f);
    play.Tap("AdvertCard/Close");
    UntilAdvertHasGone();
    AskForReward();
    UntilAdvertHasGone();
    EXPECT_EQ(outcome, "fail fail success ");
}

TEST_F(Services, ARewardAskedForDuringAnInterstitialFailsAndIsForgotten) {
    LocalServices::Get().interstitialAdverts = true;
    LocalServices::Get().interstitialInterval = 0;
    StartWithAdverts();
    // Asked for directly like this, an interstitial is shown at once. The wait of a quarter of an
    // hour, tested further down, concerns the one that comes with the Play button.
    ASSERT_TRUE(AdsManager::ShowInterstitial());
    AskForReward();
    UntilAdvertHasGone();
    // This advert is started without callbacks and watched to its end. Had the failed request's
    // callbacks been kept, a success would now follow the fail.
    AdsManager::ShowRewardedVideoAd();
    UntilAdvertHasGone();
    EXPECT_EQ(outcome, "fail ");
}

TEST_F(Services, AGameMutedEarlyHasQuietAdverts) {
    play.Start();
    // The sound is muted while there is no manager to tell, so the wish has to be remembered until
    // one is made.
    ASSERT_FALSE(AdsManager::current);
    AdsInterop::SetMuteSounds(true);
    play.Await("the advert manager", [] { return AdsManager::IsRewardedReady(); });
    EXPECT_TRUE(platform::Mediation::settings.muteSounds);
}

TEST_F(Services, NeitherARefusedInterstitialNorTheBackKeyDisturbsARewardedAdvert) {
    StartWithAdverts();
    int keysHeard = 0;
    KeyListener::AddKey(engine::Key::Escape, [&keysHeard](engine::Key) { ++keysHeard; });
    ASSERT_FALSE(AdsManager::ShowInterstitial());
    AskForReward();
    play.Wait(1.f);
    // The key must neither close the advert, which would turn the success into a fail, nor reach
    // the listener that the game has set.
    play.Back();
    UntilAdvertHasGone();
    EXPECT_EQ(outcome, "success ");
    EXPECT_EQ(keysHeard, 0);
}

TEST_F(Services, InterstitialsWaitOutTheFirstQuarterHour) {
    LocalServices::Get().interstitialAdverts = true;
    // With no pause asked for between adverts, only the opening quarter of an hour can hold one
    // back.
    LocalServices::Get().interstitialInterval = 0;
    int shown = 0;
    AdsManager::OnInterstitialShown += [&shown] { ++shown; };
    StartWithAdverts();
    play.Tap("Hud/Play");
    play.UntilScene("Map");
    EXPECT_EQ(shown, 0);

    play.Enter("MainMenu");
    engine::Time::SetScale(30.f);
    // Thirty seconds at thirty times the speed make 900 seconds, a quarter of an hour. The speed
    // is put back before the tap, so the advert itself runs at its usual pace.
    play.Wait(30.f);
    engine::Time::SetScale(1.f);
    play.Tap("Hud/Play");
    play.Await("the advert", [&] { return play.Exists("AdvertCard"); });
    // The advert comes before the change of scene: the main menu is still there under the card,
    // and the map follows once it has gone.
    EXPECT_EQ(play.Scene(), "MainMenu");
    play.UntilScene("Map");
    EXPECT_EQ(shown, 1);
}

TEST_F(Services, TheBannerFollowsTheSceneAndGivesWayToDialogues) {
    LocalServices::Get().bannerAdverts = true;
    Prefs::SetInt("CountStartApp", 1);
    StartWithAdverts();
    play.Enter("Map");
    // Places are given as shares of the screen's height, so the test does not depend on its size.
    // The map and the main menu have the banner at opposite edges.
    EXPECT_GT(play.PointOf("AdvertBanner/Strip").y, engine::Screen::Size().y * 0.8f);
    play.Enter("TibloHouseMap");
    EXPECT_FALSE(play.Exists("AdvertBanner"));
    play.Enter("MainMenu");
    EXPECT_LT(play.PointOf("AdvertBanner/Strip").y, engine::Screen::Size().y * 0.2f);
    RateMeModule::ShowDialogue(true, true);
    // No step is made in between, so the banner has to go within the call that opens the dialogue.
    EXPECT_FALSE(play.Exists("AdvertBanner"));
    play.Step();
    play.Tap("Dialogue/Panel/Close");
    EXPECT_TRUE(play.Exists("AdvertBanner"));
}

TEST_F(Services, LowStarsEndTheRatingAndHighOnesGoToTheStore) {
    LocalServices::Get().reviewFails = true;
    // Seven letters are just enough for "market:", the part of the link that tells the store from
    // a web page.
    platform::Links::opened += [this](const std::string& link) { outcome += link.substr(0, 7); };
    RateMeModule::OnCloseDialogue += [this](bool positive) { outcome += positive ? "high " : "low "; };
    play.Start();

    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true));
    play.Step();
    EXPECT_TRUE(play.Heard("rateme_English"));
    play.Tap("Star2");
    play.Tap("Panel/Rate");
    EXPECT_TRUE(RateMeModule::IsValidEvaluation());

    RateMeModule::ShowDialogue(true, true);
    play.Step();
    play.Tap("Star5");
    play.Wait(2.f);
    // Two stars give "low " and open no link. Five stars act without the Rate button: the store's
    // link is opened first, then the dialogue reports "high ". A low rating is remembered as an
    // evaluation, a high one is not.
    EXPECT_EQ(outcome, "low market:high ");
    EXPECT_FALSE(RateMeModule::IsValidEvaluation());
    play.Tap("Hud/Play");
    play.UntilScene("Map");
}

TEST_F(Services, WithNoCodeSetTheHiddenMenuStaysShut) {
    play.Start();
    DrumOnHiddenSpot();
    EXPECT_EQ(play.Scene(), "MainMenu");
}

TEST_F(Services, TheHiddenMenuSavesBeforeItTakesTheScenesPlace) {
    // Looks for the digits in any .json file, so the test need not know which one holds the purse.
    const auto isSaved = [] {
        return std::ranges::any_of(std::filesystem::directory_iterator(engine::Folders::Data()), [](const auto& file) {
            return file.path().extension() == ".json" &&
                   engine::Files::Read(file.path())->find("7654321") != std::string::npos;
        });
    };
    LocalServices::Get().accessCode = "2468";
    play.Start();
    GetService<IPersistentProgressService>()->Progress().Player.CoinsBank.SetCoins(7654321);
    // Shows that the number was not on disk yet, so it must be the opening of the menu that saved
    // it.
    ASSERT_FALSE(isSaved());
    DrumOnHiddenSpot();
    EXPECT_TRUE(isSaved());
}

TEST_F(Services, TheTestersOverlayCountsOnlyErrorsAndShowsThem) {
    play.Start();
    engine::SceneObject::Create("Tester")->AddComponent<HiddenInformation::TestHelper>();
    engine::Log::Warning("harmless");
    engine::Log::Error("broken");
    play.Step(2);
    EXPECT_EQ(play.Find("Button Errors")->GetComponentInChildren<engine::Text>()->GetText(), "ERRORS: 1");
    play.Tap("Button Errors");
    // The log shows the error alone; the warning is neither counted nor listed.
    EXPECT_EQ(play.Find("Button Log")->GetComponentInChildren<engine::Text>()->GetText(), "-- broken\n\n");
    // The open log lies over the Play button, and a tap on the log puts it away again.
    EXPECT_FALSE(play.CanReach("Hud/Play"));
    play.Tap("Button Log");
    EXPECT_TRUE(play.CanReach("Hud/Play"));
}

TEST_F(Services, TheTestersButtonKeepsItsSizeOnATallScreen) {
    play.Start();
    engine::Screen::SetSize(600, 1200);
    // The game's scenes keep to 4:3 between bars; the tester's button must also suit a scene that would not.
    engine::Camera::Main()->narrowestAspect = 0.f;
    engine::SceneObject::Create("Tester")->AddComponent<HiddenInformation::TestHelper>();
    play.Step(1);
    const auto main = play.Find("Main");
    const auto canvas = engine::Canvas::RootOf(main);
    const auto corners = engine::RectTransform::Of(main)->WorldCorners();
    const engine::Vec2 low = canvas->WorldToScreen(corners[0]), high = canvas->WorldToScreen(corners[2]);
    // Width is measured against the screen's height and height against its width: 0.065 of 1200 is
    // 78 pixels, and 0.06 of 600 is 36. The top edge lies 600 pixels down, halfway.
    EXPECT_NEAR(std::abs(high.x - low.x), 0.065f * 1200, 1.f);
    EXPECT_NEAR(std::abs(high.y - low.y), 0.06f * 600, 1.f);
    EXPECT_NEAR(1200 - std::max(low.y, high.y), 0.5f * 1200, 1.f) << "the top edge, from the top";
}

TEST_F(Services, TheHiddenMenuOpensToItsCodeAndLeadsBackToAWorkingScene) {
    LocalServices::Get().accessCode = "2468";
    StartWithAdverts();
    DrumOnHiddenSpot();
    play.Tap("InputField");
    // A wrong code must open nothing and still leave Cancel working, so that the second try starts
    // from the main menu again.
    play.Type("1111");
    play.Tap("Button Enter");
    play.Tap("Button Cancel");
    play.UntilScene("MainMenu");

    DrumOnHiddenSpot();
    play.Tap("InputField");
    play.Type("2468");
    play.Tap("Button Enter");
    play.Wait(0.5f);
    play.Tap("Button Rewarded");
    UntilAdvertHasGone();
    play.Tap("Toggle AB Test");
    play.Tap("Toggle Test Helper");
    play.Tap("Button Close");
    play.UntilScene("MainMenu");

    play.Tap("ABTestDebugger/Open");
    play.Step(2);
    // The row is found by the key's number, so the rows have to stand in the order of the enum.
    play.Tap(play.Find("View/Rows")->Child(static_cast<int>(ConfigKey::AB_Swipe))->Find("Value"));
    play.Type("02");
    play.Tap("View/Close");
    EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_Swipe), 2);
    play.Tap("Hud/Play");
    play.UntilScene("Map");
}

TEST_F(Services, NumbersBeyondWhatAPhoneWouldGiveAreClampedAndALargeFileIsRefused) {
    const auto file = engine::Folders::Data() / "services.json";
    // The refused file is read in a run of its own, so that its outcome is not what the second
    // half of the test finds already loaded.
    test::EarlierRun([&] {
        const test::LogCapture log;
        engine::Files::Write(file,
                             fmt::format(R"({{"referrer": "campaign", "padding": "{}"}})", std::string(1 << 20, ' ')));
        EXPECT_EQ(LocalServices::Get().referrer, "organic");
        EXPECT_EQ(log.Count("services.json is over 1024 KB"), 1);
    });
    engine::Files::Write(file, R"({"advertSeconds": 1e9, "interstitialInterval": -5, "advertManagers": 99999999999,
                                  "updateBytes": 3e9, "referrer": "campaign", "androidStore": "https://a/b",
                                  "reviewFails": 1e308, "accessCode": 1234, "iosStore": "https://c/d"})");
    const test::LogCapture log;
    const LocalServices& read = LocalServices::Get();
    // The four are advertSeconds, interstitialInterval, advertManagers and updateBytes. Each is
    // moved to the nearest bound: 1e9 seconds become 60, and an interval of -5 becomes 0.
    EXPECT_EQ(log.Count("is out of range"), 4);
    // A number where a yes or no belongs has no nearest value, so the entry is dropped and the
    // default stays.
    EXPECT_EQ(log.Count("services.json: reviewFails cannot be read, so it is left out"), 1);
    EXPECT_EQ(log.Count("1234"), 0) << "a secret is never logged";
    EXPECT_FALSE(read.reviewFails);
    // This entry comes last in the file, so finding it shows that the bad ones before it did not
    // stop the reading.
    EXPECT_EQ(read.iosStore, "https://c/d");
    EXPECT_EQ(log.Count("advertSeconds 1000000000 is out of range, so it is 60"), 1);
    EXPECT_EQ(read.advertSeconds, 60.f);
    EXPECT_EQ(read.interstitialInterval, 0);
    EXPECT_EQ(read.advertManagers, LocalServices::kMostAdvertManagers);
    EXPECT_EQ(read.updateBytes, 2'000'000'000);
    EXPECT_EQ(read.referrer, "campaign");

    StartWithAdverts();
    AskForReward();
    play.Wait(1.5f);
    // After a second and a half about 58.5 of the 60 seconds are left, which the clock shows as
    // 59.
    EXPECT_EQ(play.Find("AdvertCard/Clock/Seconds")->GetComponent<engine::Text>()->GetText(), "59");
    play.Tap("AdvertCard/Close");
    UntilAdvertHasGone();
}
