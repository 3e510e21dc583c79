#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "platform/analytics.h"
#include "platform/local_services.h"
#include "services/remote/core_remote_config.h"
#include "services/remote/fbr_controller.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"
#include "tests/support/web_server.h"

namespace {

void Serve(const std::string& json) {
    engine::Files::Write(engine::Folders::Data() / "remote.json", json);
}

/// What a key reads as once the game has started with these remote values.
int ValueAfterStart(ConfigKey key, const std::string& json) {
    test::PlayDriver play;
    Serve(json);
    play.Start();
    return FBRemoteConfig::GetValue(key);
}

}  // namespace

TEST(RemoteValues, TestGroupsAreFixedInTheFirstRunUnlessCloned) {
    test::EarlierRun([] { EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": 102})"), 2); });
    test::EarlierRun([] {
        EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": 3, "AB_Mall_fix": 3})"), 2);
        EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_Mall_fix), 1);
    });
    test::EarlierRun([] { EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe_clone": 4})"), 4); });
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, "{}"), 4);
}

TEST(RemoteValues, OrganicPlayersGetTheirOwnValueOnceUnlessItWasCloned) {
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
    platform::LocalServices::Get().referrer = "campaign";
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": 3, "AB_Swipe_org": 4})"), 3);
}

TEST(RemoteValues, ABadSourceChangesNothing) {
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
        EXPECT_EQ(play.Scene(), "MainMenu");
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
    EXPECT_FALSE(play.RunUntil([&] { return loaded; }, 90.f));
    EXPECT_TRUE(play.RunUntil([&] { return loaded; }, 15.f));
}

TEST(RemoteValues, ValuesOfTheWrongKindReadAsAbsent) {
    EXPECT_EQ(ValueAfterStart(ConfigKey::AB_Swipe, R"({"AB_Swipe": "soon", "AppMetOptions": 5, "big": 9999999999})"),
              -1);
    EXPECT_FALSE(FBRemoteConfig::HasEvent("funnel"));
    EXPECT_EQ(RemoteConfig::GetInt("big", 7), 7);
    EXPECT_EQ(RemoteConfig::GetString("AB_Swipe"), "soon");
}
