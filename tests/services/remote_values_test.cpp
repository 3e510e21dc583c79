/*
 * Offers remote values through a file in the data folder or a small web server, starts the game
 * and checks what FBRemoteConfig makes of them. The source has to be in place before the start.
 * Much of what is tested is what one run leaves for the next, so runs are staged with
 * test::EarlierRun and their order is part of each test. Where loading may end after the menu has
 * appeared, the tests wait for the value or for OnRemoteLoadingDone.
 */
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "platform/analytics.h"
#include "platform/local_services.h"
#include "services/remote/core_remote_config.h"
#include "services/remote/fbr_controller.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"
#include "tests/support/web_server.h"

namespace {

void Serve(const std::string& json) {
    engine::Files::Write(engine::Folders::Data() / "remote.json", json);
}

/// What a key reads as once the game has started with these remote values.
int ValueAfterStart(ConfigKey key, const std::string& json) {
    // The driver ends with this function, yet the tests go on to read other keys afterwards: the
    // values in FBRemoteConfig outlast it.
    test::PlayDriver play;
    Serve(json);
    play.Start();
    return FBRemoteConfig::GetValue(key);
}

}  // namespace

TEST(RemoteValues, TestGroupsAreFixedInTheFirstRunUnlessCloned) {
    // The first run turns 102 into group 2 and fixes it. In the second, 3 no longer changes it,
    // and AB_Mall_fix, offered for the first time now, stays at 1. Only the clone key moves a
    // player, to 4, and the last run shows that the move lasts without any remote value.
    test::EarlierRun([] { EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": 102})"), 2); });
    test::EarlierRun([] {
        EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": 3, "AB_Mall_fix": 3})"), 2);
        EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_Mall_fix), 1);
    });
    test::EarlierRun([] { EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe_clone": 4})"), 4); });
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, "{}"), 4);
}

TEST(RemoteValues, OrganicPlayersGetTheirOwnValueOnceUnlessItWasCloned) {
    // AB_Swipe takes the organic 4 over the general 3, but AB_Mall_fix keeps its cloned 5 against
    // the organic 6. In the next run an organic 7 comes too late.
    test::EarlierRun([] {
        EXPECT_EQ(
            ValueAfterStart(ConfigKey::AB_Swipe,
                            R"({"AB_Swipe": 3, "AB_Swipe_org": 4, "AB_Mall_fix_clone": 5, "AB_Mall_fix_org": 6})"),
            4);
        EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_Mall_fix), 5);
    });
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe_org": 7})"), 4);
}

TEST(RemoteValues, AcquiredPlayersKeepTheGeneralValue) {
    // A referrer makes the player an acquired one, so the organic 4 is passed over. It has to be
    // set before the start, like the source.
    platform::LocalServices::Get().referrer = "campaign";
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": 3, "AB_Swipe_org": 4})"), 3);
}

TEST(RemoteValues, ABadSourceChangesNothing) {
    // An object cut short, an array where an object belongs, and an empty file each leave the key
    // at its default of 2.
    for (const char* json : {"{\"AB_Save_pos\": 1", "[1]", ""}) {
        test::EarlierRun([json] { EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Save_pos, json), 2); });
    }
    platform::LocalServices::Get().remoteConfig = "https://127.0.0.1:1/nobody";
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Save_pos, "{}"), 2);
}

TEST(RemoteValues, ASilentServerDelaysNothingAndAnAnsweringOneIsBelieved) {
    const auto startWith = [](test::WebServer::Reply reply) {
        test::WebServer server;
        server.Serve("values", reply);
        platform::LocalServices::Get().remoteConfig = server.Root() + "values";
        test::PlayDriver play;
        play.Start();
        // Checked right after the start and before any waiting, so the menu has to appear without
        // an answer from the server.
        EXPECT_EQ(play.Scene(), "MainMenu");
        // A hanging server never delivers a value, so there the arrival of the request is all that
        // can be awaited. Otherwise the wait is for the value itself, with 2 reading as on.
        EXPECT_TRUE(test::RunUntil(
            [&] { return reply.hangs ? server.Requests("values") > 0 : FBRemoteConfig::IsOn(ConfigKey::AB_Swipe); }));
    };
    test::EarlierRun([&] { startWith({.hangs = true}); });
    startWith({R"({"AB_Swipe_clone": 2})"});
}

TEST(RemoteValues, AFailedCheckIsTriedOnceMoreAndHoldsNothingUp) {
    using Dependencies = platform::RemoteValues::Dependencies;
    bool loaded = false;
    FBRController::OnRemoteLoadingDone += [&] { loaded = true; };
    platform::RemoteValues::dependencies = Dependencies::CheckFailed;
    test::PlayDriver play;
    play.Start();
    EXPECT_EQ(play.Scene(), "MainMenu");
    platform::RemoteValues::dependencies = Dependencies::Available;
    // The check succeeds from now on, but nothing loads during the first 90 seconds and then it
    // does within 15 more. The second attempt thus falls between 90 and 105 seconds after this
    // point.
    EXPECT_FALSE(play.RunUntil([&] { return loaded; }, 90.f));
    EXPECT_TRUE(play.RunUntil([&] { return loaded; }, 15.f));
}

TEST(RemoteValues, ValuesOfTheWrongKindReadAsAbsent) {
    // Text where a number belongs reads as -1, and a number where events belong holds no event.
    // 9999999999 does not fit an int, so the fallback of 7 is returned. The text itself can still
    // be read as a string.
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": "soon", "AppMetOptions": 5, "big": 9999999999})"),
              -1);
    EXPECT_FALSE(FBRemoteConfig::HasEvent("funnel"));
    EXPECT_EQ(RemoteConfig::GetInt("big", 7), 7);
    EXPECT_EQ(RemoteConfig::GetString("AB_Swipe"), "soon");
}

TEST(RemoteValues, WhatIsTooLargeIsRefusedWithOneLineAndNeverStored) {
    using platform::RemoteValues;
    // One character over the limit for a value. The source below is valid JSON whose padding alone
    // fills the limit for a source, so its size is the only ground for refusing it.
    const std::string overLargestValue(RemoteValues::kLargestValue + 1, '2');
    const std::string overLargestSource =
        fmt::format(R"({{"AB_Swipe_clone": 2, "padding": "{}"}})", std::string(RemoteValues::kLargestSource, ' '));
    struct Case {
        std::string file;
        test::WebServer::Reply reply;
        const char* line;
    };
    // In the first case a single value is refused and its neighbour is taken. In the others the
    // whole source goes, whether it is a file, a finished reply or a reply without end.
    const Case cases[] = {
        {fmt::format(R"({{"AB_Swipe_clone": "{}", "AB_Mall_fix_clone": 3}})", overLargestValue), {}, "AB_Swipe_clone"},
        {overLargestSource, {}, "remote.json is over 1024 KB"},
        {"", {overLargestSource}, "The remote values are over 1 MB"},
        {"", {.body = overLargestValue, .endless = true}, "The remote values are over 1 MB"},
    };
    for (const Case& refused : cases) {
        test::EarlierRun([&] {
            const test::LogCapture log;
            test::WebServer server;
            server.Serve("values", refused.reply);
            // A case with a file keeps the usual source. One without a file is pointed at the
            // server, and the local file is then written empty.
            if (refused.file.empty()) platform::LocalServices::Get().remoteConfig = server.Root() + "values";
            Serve(refused.file);
            bool loaded = false;
            FBRController::OnRemoteLoadingDone += [&] { loaded = true; };
            test::PlayDriver play;
            play.Start();
            // Loading must report its end even when everything was refused. The message has to
            // appear exactly once, and AB_Swipe stays at its default although a clone was on
            // offer.
            EXPECT_TRUE(test::RunUntil([&] { return loaded; })) << refused.line;
            EXPECT_EQ(log.Count(refused.line), 1) << refused.line;
            EXPECT_EQ(FBRemoteConfig::GetValueString(ConfigKey::AB_Swipe), "1") << refused.line;
            play.Quit();
        });
    }
    // All the runs above share these settings, so one look at the size after the last of them
    // covers every case. The 3 read below was accepted in the first case and has lasted through
    // the other three.
    const auto stored = engine::Files::Read(engine::Folders::Data() / "settings.json");
    ASSERT_TRUE(stored);
    EXPECT_LT(stored->size(), 10'000u);
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Mall_fix, "{}"), 3) << "a small value beside a refused one is taken";
}

TEST(RemoteValues, AValueTooLargeThatAnEarlierVersionStoredIsForgotten) {
    test::EarlierRun([] {
        // Written straight into the settings, past the check on arriving values, as an earlier
        // version would have left it.
        engine::Prefs::SetString("AB_Swipe", std::string(platform::RemoteValues::kLargestValue + 1, '2'));
        engine::Prefs::Save();
    });
    const test::LogCapture log;
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, "{}"), 1);
    EXPECT_EQ(log.Count("The stored value of AB_Swipe is too large"), 1);
    // The fallback comes back, so the key is gone from the settings and not merely ignored while
    // reading.
    EXPECT_EQ(engine::Prefs::GetString("AB_Swipe", "none"), "none");
}
