/*
 * Tests the store page parsers, the store links and the start-up's update check. The first tests
 * call the parsers and link functions directly on made-up input. The two start-up tests subscribe
 * to the scene and loader events first, then let a `PlayDriver` boot the game, because what they
 * look at happens while `Start` runs. The last one spawns a lone button to look at its listeners.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenes/scene_loader_base.h"
#include "core/scenes/service_fade.h"
#include "core/store/application_info.h"
#include "core/store/const_settings.h"
#include "core/ui/service_message.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/local_services.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using platform::RuntimePlatform;

TEST(Store, AnAppPageIsReadAndGarbageIsNot) {
    const ApplicationInfoLoader loader(RuntimePlatform::Android, {});
    // The page has a decoy: the w48 image comes before the w240 one, and the w240 one must be
    // taken. The apostrophe's entity is dropped and not decoded, so the name comes out as
    // "Tiblos".
    const std::string page = R"(<img src="small=w48"><img src="icon=w240"> itemprop="name"><span>Tiblo&#39;s</span>
        href="/store/apps/dev?id=7" data-screenshot-item-index=0 srcset="shot 2x" <meta itemprop="description" content=")" +
                             std::string(120, 'x') + R"("> <b>Current Version</b><i>1.2.3</i>)";
    const auto info = loader.ParseAndroidPage(page);
    ASSERT_TRUE(info);
    EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", info->iconURL(), info->name(), info->accountId(), info->imageURL(),
                          info->version),
              "icon=w240|Tiblos|store/apps/dev?id=7|shot|1.2.3");
    // The 120 letters are cut to 95 and three dots are added, 98 characters in all.
    EXPECT_EQ(info->description, std::string(95, 'x') + "...");

    // A tag cut off inside its quotes, well-formed JSON with an empty result list, and half a
    // million bytes that are not valid UTF-8.
    for (const std::string& garbage :
         {std::string("<img src=\""), std::string("{\"results\": []}"), std::string(500'000, '\xFF')}) {
        EXPECT_FALSE(loader.ParseAndroidPage(garbage));
        EXPECT_FALSE(ApplicationInfoLoader::ParseiOSPage(garbage));
        EXPECT_EQ(AccountInfo(RuntimePlatform::Android, nullptr).ParsePage(garbage), "");
    }
}

TEST(Store, WithNoStoreAddressEveryAskerIsToldNothing) {
    int answers = 0;
    // An empty answer adds 1 and a real one 10, so a sum of 2 can only come from two empty
    // answers.
    for (int asker = 0; asker < 2; ++asker)
        ApplicationInfo::UpdateCurrent([&](ApplicationInfo::Ptr info) { answers += info ? 10 : 1; });
    test::RunFrames(30);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), "Tiblo's Town");
}

TEST(Store, OnlyWebAndStoreLinksOpen) {
    EXPECT_TRUE(platform::Links::Open(ConstSettings::GetApplicationMarketURL()));
    // Another scheme, a space in the host, a text that looks like a command-line option, and
    // nothing at all.
    for (const char* address : {"file:///etc/passwd", "https://a b", "-x", ""})
        EXPECT_FALSE(platform::Links::Open(address));
    // 2.10.3 gives 2103, the same as its digits without the dots. A text without digits gives 1
    // and not 0.
    EXPECT_EQ(ConstSettings::GetVersionNumber("2.10.3"), 2103U);
    EXPECT_EQ(ConstSettings::GetVersionNumber("beta"), 1U);
}

// The store that has an update answers over the frames after it is asked, and the covered screen shows the download
// line, bytes first, until the download has ended.
TEST(Store, TheGameStartsAfterAnUpdateDownloadWithItsMessageGone) {
    // 50 << 20 is 52,428,800 bytes, which the message counts as 50 Mb.
    platform::LocalServices::Get().updateBytes = 50 << 20;
    std::vector<std::string> lines;
    bool menuLoaded = false;
    engine::SceneManager::sceneLoaded +=
        [&](engine::Scene& scene, engine::LoadSceneMode) { menuLoaded = menuLoaded || scene.Name() == "MainMenu"; };
    SceneLoaderBase::OnLoadProgressChange += [&](float) {
        const auto line = engine::FindFirst<WEQ::ServiceMessage>();
        // Lines are gathered only until the menu has loaded, so `lines.back()` is the last one
        // shown during the start-up.
        if (!menuLoaded && line && line->GetComponentInChildren<engine::Text>())
            lines.push_back(line->GetComponentInChildren<engine::Text>()->GetText());
    };
    test::PlayDriver play;
    play.Start();
    EXPECT_EQ(play.Scene(), "MainMenu");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "50/50 Mb Please wait, the update is downloading.");
    EXPECT_TRUE(play.RunUntil([&] { return !play.Exists("ServiceMessage"); }, 1.f));
}

// Told as it asks that there is no update, the start-up's transition goes on in the frame in which its fade called
// back, once the screen was covered whole: the menu is loaded once, at the start of the frame after.
TEST(Store, WithNoUpdateTheMenuLoadsOnceInTheFrameAfterTheScreenIsCovered) {
    // One entry for each load of the menu, so a second load would show as a longer list.
    std::vector<std::int64_t> menuLoads;
    engine::SceneManager::sceneLoaded += [&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.Name() == "MainMenu") menuLoads.push_back(engine::Time::FrameCount());
    };
    std::int64_t coveredAt = -1;
    float coverWhenCovered = 0.f;
    SceneLoaderBase::OnScreenObscured += [&] {
        coveredAt = engine::Time::FrameCount();
        // Read inside the event, since the fade has moved on by the time `Start` returns. If the
        // event never came, the value would stay 0 and the comparison with 1 would fail.
        coverWhenCovered = engine::FindFirst<WEQ::ServiceFade>()->GetComponent<engine::CanvasGroup>()->Alpha();
    };
    test::PlayDriver play;
    play.Start();
    EXPECT_EQ(play.Scene(), "MainMenu");
    EXPECT_EQ(coverWhenCovered, 1.f);
    // The braces make a list of one element, the frame number, and not a list of that length.
    EXPECT_EQ(menuLoads, std::vector<std::int64_t>{coveredAt + 1});
}

TEST(ClickEvents, DisablingOneLeavesTheButtonsOtherListeners) {
    const auto object = test::Spawn("{Button: {}, AppMetricaClickButtonEvent: {}}");
    object->GetComponent<engine::Button>()->onClick += [] {};
    object->SetActive(false);
    // The one left is the test's own: 0 would mean that it was removed too, 2 that another stayed
    // behind.
    EXPECT_EQ(object->GetComponent<engine::Button>()->onClick.Count(), 1);
}
