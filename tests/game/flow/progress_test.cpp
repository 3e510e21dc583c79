/*
 * Checks how progress is written to JSON files and read back, and when the first session of a
 * player ends. The file tests share a service that holds the progress in memory and a
 * SaveLoadService that works on it. They either save that progress and inspect the text, or put a
 * prepared file in place and load it. The session tests move a simulated calendar and read the
 * stored preferences.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/flow/progress/first_session.h"
#include "game/flow/progress/progress_services.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// The service keeps a pointer to held, so held is declared first and outlives it. Each test starts
// with a default progress in held, as saving takes its data from there.
class ProgressFiles : public testing::Test {
protected:
    ProgressFiles() { held.SetProgress({}); }
    static std::filesystem::path File(const std::string& name) { return Folders::Data() / (name + ".json"); }
    // Parsing and writing the text again removes differences in spacing, while names, values and
    // the order of members still count in a comparison.
    static std::string Compact(const std::string& name) {
        return Node::ParseJson(Files::Read(File(name)).value()).ToJson();
    }

    PersistentProgressService held;
    SaveLoadService files{&held};
};

// The expected texts are spelled out because a round trip alone would not notice a renamed member
// or a renumbered enum: both directions would change together. Enums are stored as numbers, such
// as 1 for SuperMarket and 133 for nail_polish_12Sprite.
TEST_F(ProgressFiles, KeepTheirLayoutAndSurviveARoundTrip) {
    Progress& progress = held.Progress();
    progress.Player.CoinsBank.SetCoins(25);
    progress.Player.CurrentTask = Task{TaskType::SuperMarket, true, 30, {Goods::banana, Goods::nail_polish_12Sprite}};
    progress.Purchases.Purchases = {{"sofa", true, BoughtType::RewardAd}};
    InteriorSceneSaved& floor = progress.Interior.FindOrAdd("Attic");
    floor.AddElement({"id", {0.5f, 1.5f, 2.5f}, TypeInteriorItem::Sofa, 2});
    floor.RoomData = {{1, 2, 3}};
    floor.CharacterData = {{4, {0.5f, 1.5f, 2.5f}}};
    floor.CameraPosition = {0.5f, 1.5f, 2.5f};
    CharacterContainer& doll = progress.Characters.Containers.emplace_back(Gender::Girl, 3);
    doll.DressData = {{ClothGroup::Hair, 7}};
    doll.PositionOnBeautySalon = {0.5f, 1.5f, 2.5f};
    files.SaveAllProgress();

    // These fractions are exact in binary, so they are printed without rounding digits.
    const std::string at = R"({"X":0.5,"Y":1.5,"Z":2.5})";
    EXPECT_EQ(
        Compact("PlayerProgress"),
        R"({"CoinsBank":{"coins":25},"CurrentTask":{"Type":1,"Completed":true,"Coins":30,"ItemForBuy":[3,133]}})");
    EXPECT_EQ(Compact("PurchasesProgress"), R"({"Purchases":[{"Index":"sofa","Purchased":true,"BoughtType":4}]})");
    EXPECT_EQ(Compact("InteriorProgress"),
              R"({"InteriorSceneSaved":[{"SceneName":"Attic","DataItems":[{"UniqueId":"id","Position":)" + at +
                  R"(,"Type":22,"Index":2}],"RoomData":[{"IndexRoom":1,"FloorIndex":2,"WallIndex":3}],)" +
                  R"("CharacterData":[{"UniqueId":4,"Position":)" + at + R"(}],"CameraPosition":)" + at + "}]}");
    EXPECT_EQ(Compact("CharactersProgress"),
              R"({"Containers":[{"DressData":[{"Type":2,"Index":7}],"PositionOnBeautySalon":)" + at +
                  R"(,"_gender":1,"_uniqID":3}]})");

    // The parts are matched by position, so their order here has to be that of the members of
    // Progress.
    const Progress loaded{*files.LoadProgress<InteriorProgress>(), *files.LoadProgress<CharactersProgress>(),
                          *files.LoadProgress<PlayerProgress>(), *files.LoadProgress<PurchasesProgress>()};
    EXPECT_EQ(ToJson(loaded), ToJson(progress));
}

TEST_F(ProgressFiles, NoTaskComesBackAsAnUnknownOneAndStrangeMembersAreDropped) {
    files.SaveAllProgress();
    // An absent task is not stored as absent: after loading, the optional holds a Task of type
    // Unknown, so code that reads it has to check the type as well.
    EXPECT_EQ(files.LoadProgress<PlayerProgress>()->CurrentTask.value().Type, TaskType::Unknown);

    // Colour belongs to no member and is dropped. The members missing from the entry do not make
    // the load fail either.
    Files::Write(File("PurchasesProgress"), R"({"Purchases":[{"Index":"bed","Colour":5}]})");
    EXPECT_EQ(files.LoadProgress<PurchasesProgress>()->Purchases.at(0).Index, "bed");
}

TEST_F(ProgressFiles, OneThatMakesNoSenseIsSetAside) {
    // Four ways to be unusable: text cut off in the middle, an empty file, an array where an
    // object is expected, and a member of the wrong type.
    for (const char* text : {R"({"CoinsBank":{"co)", "", "[1]", R"({"CoinsBank":{"coins":"many"}})"}) {
        // Removes the copy of the round before, which could otherwise hide that none was made. The
        // suffix follows the full name, giving PlayerProgress.json.bad.
        Files::Delete(File("PlayerProgress").concat(".bad"));
        Files::Write(File("PlayerProgress"), text);
        EXPECT_FALSE(files.LoadProgress<PlayerProgress>()) << text;
        EXPECT_EQ(Files::Read(File("PlayerProgress").concat(".bad")), text);
    }
}

// Read, a file that size could take more memory than a small tablet has.
TEST_F(ProgressFiles, OneFarLargerThanTheGameWritesIsNotReadAndLeftAsItIs) {
    Files::Write(File("PlayerProgress"), "{}");
    // Growing the file this way puts it one byte over the limit without building its content in
    // memory.
    std::filesystem::resize_file(File("PlayerProgress"), ISaveLoadService::kLargestFile + 1);
    const test::LogCapture log;
    EXPECT_FALSE(files.LoadProgress<PlayerProgress>());
    EXPECT_EQ(log.Count("PlayerProgress.json cannot be opened"), 1);
    EXPECT_FALSE(Files::Exists(File("PlayerProgress").concat(".bad")));
    // A save after the refused load must not replace the file, so its size stays the same and the
    // player's data is not lost to default values.
    files.SaveProgress(PlayerProgress());
    EXPECT_EQ(std::filesystem::file_size(File("PlayerProgress")), ISaveLoadService::kLargestFile + 1);
}

// A count beyond an int means a child who played a great deal, not a damaged file: it stops at the top.
TEST_F(ProgressFiles, CountsBeyondAnIntStopAtItsEndsAndTheRestOfTheFileIsKept) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // The cases go past one integer type after another: 3000000000 exceeds an int,
    // 18446744073709551615 is the largest 64-bit unsigned value, and thirty digits fit neither.
    // Plain narrowing would turn the first into -1294967296. The last two are in range and must
    // come through unchanged.
    const std::pair<const char*, int> cases[] = {{"3000000000", kMost},
                                                 {"18446744073709551615", kMost},
                                                 {"123456789012345678901234567890", kMost},
                                                 {"-3000000000", kLeast},
                                                 {"-123456789012345678901234567890", kLeast},
                                                 {"2147483647", kMost},
                                                 {"1250", 1250}};
    for (const auto& [stored, expected] : cases) {
        // The same number goes into the purse and the task, so both places are held to the limit.
        // Doubled braces are literal ones for fmt.
        Files::Write(File("PlayerProgress"), fmt::format(R"({{"CoinsBank":{{"coins":{0}}},)"
                                                         R"("CurrentTask":{{"Type":5,"Completed":true,"Coins":{0}}}}})",
                                                         stored));
        const auto player = files.LoadProgress<PlayerProgress>();
        ASSERT_TRUE(player) << stored;
        EXPECT_EQ(player->CoinsBank.Coins(), expected) << stored;
        EXPECT_EQ(player->CurrentTask.value().Coins, expected) << stored;
        EXPECT_EQ(player->CurrentTask.value().Type, TaskType::FaceCare) << stored;
        EXPECT_FALSE(Files::Exists(File("PlayerProgress").concat(".bad"))) << stored;
    }

    // The prize on top of a full purse leaves it full.
    Files::Write(File("PlayerProgress"), R"({"CoinsBank":{"coins":3000000000}})");
    PlayerProgress player = files.LoadProgress<PlayerProgress>().value();
    player.CoinsBank.Add(40);
    EXPECT_EQ(player.CoinsBank.Coins(), kMost);
}

// 65 minutes is an hour and five, so a check of the minutes part alone would see 5 and keep the
// session open. The total has to be compared.
TEST(FirstSession, EndsAfterAQuarterOfAnHourInAll) {
    using namespace std::chrono_literals;
    for (const auto& [played, isOver] : {std::pair{14min, false}, {20min, true}, {65min, true}}) {
        Prefs::DeleteAll();
        const auto start = std::chrono::system_clock::from_time_t(1'700'000'000);
        Time::SimulateCalendar(start);
        // Has to run before the calendar moves on, since the time played is measured from this
        // first call.
        FirstSession::FirstPlayAds();
        Time::SimulateCalendar(start + played);
        FirstSession::FirsSessionCheck();
        EXPECT_EQ(Prefs::HasKey("FirstSessionEnd"), isOver) << played.count();
        EXPECT_EQ(Prefs::HasKey("FirstOpen"), !isOver);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Prefs::GetInt("AdsActive", -1), isOver ? 1 : 0);
    }
}

// Here the number of starts decides, not the time: the second call ends the session with adverts
// still off, and the third switches them on.
TEST(FirstSession, EndsAtTheSecondStartAndAllowsAdvertsFromTheThird) {
    FirstSession::FirstPlayAds();
    FirstSession::FirstPlayAds();
    EXPECT_TRUE(Prefs::HasKey("FirstSessionEnd"));
    EXPECT_EQ(Prefs::GetInt("AdsActive"), 0);
    FirstSession::FirstPlayAds();
    EXPECT_EQ(Prefs::GetInt("AdsActive"), 1);
}

}  // namespace
