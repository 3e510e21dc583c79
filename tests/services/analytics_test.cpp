/*
 * Plays short sessions and reads the analytics journal back as plain text, counting how often a
 * fragment of JSON occurs in it. Journal, settings and saves lie in the data folder and last from
 * one run to the next, so what should happen once per installation is tested by a session inside
 * test::EarlierRun followed by another. The remaining tests look at the gate in front of the
 * journal, its size on disk, the parsing of messages, and writing where links already occupy the
 * file names.
 */
#include <gtest/gtest.h>

#include "core/analytics/analytics_front.h"
#include "engine/storage/files.h"
#include "platform/analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"

using Game::Scripts::AppMetrica::AnalyticsManager;

namespace {

int TimesReported(const std::string& text) {
    const std::string journal = engine::Files::Read(platform::Analytics::File()).value_or("");
    int count = 0;
    // The search resumes one character after each hit, so overlapping occurrences count as well. A
    // journal that does not exist reads as empty and gives 0.
    for (auto at = journal.find(text); at != journal.npos; at = journal.find(text, at + 1)) ++count;
    return count;
}

void VisitAHouse() {
    test::PlayDriver play;
    play.Start("TibloHouseFirstFloor");
    // Sent on every visit, so the second one offers a duplicate that the journal must not show.
    AnalyticsManager::SendTutorialEvent("step");
    play.Wait(10.f);
    play.Quit();
}

}  // namespace

TEST(Analytics, FirstVisitsAndTutorialStepsCountOnceInAnInstallation) {
    test::EarlierRun(VisitAHouse);
    VisitAHouse();
    // Of the two visits only the second is session 2, hence one line. The next three are reported
    // once however often the house is visited, while the last two belong to each visit.
    EXPECT_EQ(TimesReported(R"("session_numb","parameters":{"2":""})"), 1);
    EXPECT_EQ(TimesReported(R"("Discovered","parameters":{"TibloHouseFirstFloor")"), 1);
    EXPECT_EQ(TimesReported(R"("tutorial","parameters":{"step":""})"), 1);
    EXPECT_EQ(TimesReported(R"("Partner","parameters":{"Organic":""})"), 1);
    EXPECT_EQ(TimesReported(R"("house_10_counter","parameters":{"TibloHouse":""})"), 2);
    EXPECT_EQ(TimesReported(R"("screen_name":"TibloHouseFirstFloor")"), 2);
}

TEST(Analytics, TheGateNeedsBothTheSwitchAndTheList) {
    test::PlayDriver play;
    play.Start();
    // The first event goes out before the switch is set, the second with the switch on but no list
    // naming it. Counts cannot be negative, so a sum of 0 means that neither got through.
    AnalyticsManager::ReportEvent("unlisted");
    FBRemoteConfig::SetValue("AppMetEnabled", "1");
    AnalyticsManager::SendTutorialEvent("unheard");
    EXPECT_EQ(TimesReported("unlisted") + TimesReported("unheard"), 0);
}

TEST(Analytics, TheJournalStaysBounded) {
    // Offers at least 700,000 characters. The sum below takes in every file lying directly in the
    // data folder, so a journal split over several files still counts as a whole.
    for (int line = 0; line < 700; ++line) platform::Analytics::SetUserProperty("long", std::string(1000, 'x'));
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::Folders::Data())) total += file.file_size();
    EXPECT_LT(total, 2 * platform::Analytics::kFileLimit + 2200);
}

TEST(Analytics, AMessageBecomesTypedFields) {
    // Whole numbers and fractions become numbers, with the space before 2.5 dropped. A negative
    // number and a version stay text, the empty part between two semicolons vanishes, and a part
    // without a colon is filed under "message".
    const WEQ::AnalyticsManager::FieldMap expected{
        {"score", std::int64_t{10}}, {"time", 2.5}, {"less", "-3"}, {"build", "1.2.3"}, {"message", "hello"}};
    EXPECT_EQ(WEQ::AnalyticsManager::ConvertStringToFieldss("score:10;time: 2.5;;less:-3;build:1.2.3;hello"), expected);
}

TEST(Analytics, NeitherTheJournalNorASaveWritesThroughALinkPlantedInTheDataFolder) {
    namespace fs = std::filesystem;
    const fs::path data = engine::Folders::Data(), elsewhere = data.parent_path() / "elsewhere";
    for (const char* planted : {"analytics.jsonl", "PlayerProgress.json.tmp", "settings.json.tmp"}) {
        ASSERT_TRUE(engine::Files::Write(elsewhere / planted, "precious"));
        // The links take the names of the journal and of the temporary files that saves go
        // through, and they point outside the data folder. They must exist before the session that
        // writes.
        fs::create_symlink(elsewhere / planted, data / planted);
    }
    VisitAHouse();
    for (const char* planted : {"analytics.jsonl", "PlayerProgress.json.tmp", "settings.json.tmp"}) {
        EXPECT_EQ(engine::Files::Read(elsewhere / planted), "precious") << planted;
    }
    // symlink_status looks at the entry itself without following it, so a link in this place would
    // fail. Together with the settings below it shows that the session did save; untouched targets
    // alone would also result from writing nothing.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "PlayerProgress.json")));
    EXPECT_TRUE(engine::Files::Read(data / "settings.json"));
}
