#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/net/bundle_request.h"
#include "engine/scene/application.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(Prefs, KeepTheirTypesOverARestartAndLoseWhatWasNotSaved) {
    Prefs::SetInt("coins", 3);
    Prefs::SetFloat("volume", 1.f);
    Prefs::SetString("name", "Тибло \"1\"");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Save();
    Prefs::SetInt("coins", 4);
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1.f);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetString("name"), "Тибло \"1\"");
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST(Prefs, ATextMadeWhenNeededIsMadeOnceAndSavedAsASetOneWouldBe) {
    int made = 0;
    const auto text = [&](std::string value) {
        return [&made, value] {
            ++made;
            return value;
        };
    };
    Prefs::SetString("nail", "old");
    Prefs::Save();
    Prefs::SetStringWhenNeeded("nail", text("first"));
    Prefs::SetStringWhenNeeded("nail", text("second"));
    EXPECT_TRUE(Prefs::HasKey("nail"));
    EXPECT_EQ(made, 0);
    Prefs::Save();
    EXPECT_EQ(made, 1);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("nail"), "second");

    // Read before a save, and into a save that writes other files too.
    Prefs::SetStringWhenNeeded("nail", text("third"));
    EXPECT_EQ(Prefs::GetInt("nail", -1), -1);
    EXPECT_EQ(Prefs::GetString("nail"), "third");
    Prefs::SetStringWhenNeeded("thumb", text("fourth"));
    const auto unsaved = Prefs::Unsaved();
    ASSERT_TRUE(unsaved);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(Files::Write(unsaved->first, unsaved->second));
    Prefs::Saved();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("nail"), "third");
    EXPECT_EQ(Prefs::GetString("thumb"), "fourth");
}

TEST(Prefs, ATextMadeWhenNeededIsDroppedByWhateverComesAfterIt) {
    const std::pair<const char*, void (*)()> afters[] = {
        {"set", [] { Prefs::SetString("nail", "set"); }},
        {"deleted", [] { Prefs::DeleteKey("nail"); }},
        {"all deleted", [] { Prefs::DeleteAll(); }},
        {"reloaded", [] { Prefs::Reload(); }},
    };
    for (const auto& [after, step] : afters) {
        Prefs::SetString("nail", "saved");
        Prefs::Save();
        bool made = false;
        Prefs::SetStringWhenNeeded("nail", [&] {
            made = true;
            return std::string("unmade");
        });
        step();
        Prefs::Save();
        Prefs::Reload();
        const std::string expected = after == std::string("set")        ? "set"
                                     : after == std::string("reloaded") ? "saved"
                                                                        : "";
        EXPECT_EQ(Prefs::GetString("nail"), expected) << after;
        EXPECT_EQ(Prefs::HasKey("nail"), !expected.empty()) << after;
        EXPECT_FALSE(made) << after;
    }
}

TEST(Prefs, WhatIsSavedInsideOneWriteReachesTheDiskOnlyAsTheLastEnds) {
    const auto list = Folders::Data() / "list.json";
    Prefs::SetInt("diamonds", 10);
    Prefs::Save();
    const auto onDisk = [&] {
        Prefs::Reload();
        return fmt::format("{} {} {}", Prefs::GetInt("diamonds"), Prefs::GetInt("card"),
                           Files::Read(list).value_or("none"));
    };
    {
        const Prefs::OneWrite purchase;
        Prefs::SetInt("diamonds", 0);
        Prefs::Save();
        {
            const Prefs::OneWrite opening;
            Prefs::SetInt("card", 1);
            Prefs::Save();
            EXPECT_TRUE(Prefs::SaveWith({{list, "[1]"}}));
        }
        EXPECT_EQ(Files::Read(Folders::Data() / "settings.json").value_or("").find("card"), std::string::npos);
        EXPECT_FALSE(Files::Exists(list));
    }
    EXPECT_EQ(onDisk(), "0 1 [1]");

    // Outside one, a file and the settings go together at once.
    Prefs::SetInt("card", 2);
    EXPECT_TRUE(Prefs::SaveWith({{list, "[2]"}}));
    EXPECT_EQ(onDisk(), "0 2 [2]");
}

// A picture that cannot be encoded must not cost the rest of the save, nor the picture stored before it.
TEST(Prefs, ATextThatCannotBeMadeLeavesTheKeyAsItWasAndTheRestIsSaved) {
    Prefs::SetString("nail", "old");
    Prefs::Save();
    const test::LogCapture log;
    const auto failing = []() -> std::string { throw std::runtime_error("cannot compress a picture"); };
    for (const bool together : {false, true}) {
        Prefs::SetStringWhenNeeded("nail", failing);
        Prefs::SetInt("coins", together ? 2 : 1);
        if (together) {
            const auto unsaved = Prefs::Unsaved();
            ASSERT_TRUE(unsaved);
            ASSERT_TRUE(Files::Write(unsaved->first, unsaved->second));
            Prefs::Saved();
        } else {
            Prefs::Save();
        }
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("coins"), together ? 2 : 1) << together;
        EXPECT_EQ(Prefs::GetString("nail"), "old") << together;
    }
    Prefs::SetStringWhenNeeded("nail", failing);
    EXPECT_EQ(Prefs::GetString("nail"), "old");
    EXPECT_EQ(log.Count("cannot compress a picture"), 3);
}

TEST(Prefs, WhatTheScenesStoreAsTheyCloseAtTheQuitIsSaved) {
    struct Keeper : Component {
        void OnDisable() override { Prefs::SetInt("camera", 7); }
    };
    Content::AddScene("Room", "[]");
    Application::Start("Room");
    SceneObject::Create("Camera")->AddComponent<Keeper>();
    test::RunFrames();
    Application::Shutdown();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("camera"), 7);
}

TEST(Prefs, AFileThatIsNotTheGamesSettingsIsSetAsideNotOverwritten) {
    const auto file = Folders::Data() / "settings.json";
    const std::string deep = std::string(10'000, '[') + std::string(10'000, ']');
    const std::string damages[] = {"{\"coins\": 1",
                                   "[]",
                                   R"({"Tutorial": null, "Music": null, "Language": null})",
                                   "{\"coins\": 3, \"Tutorial\": " + deep + "}",
                                   R"({"coins": 3, "Tutorial": 2147483648})",
                                   R"({"coins": -2147483649})",
                                   R"({"volume": 1e300, "coins": true})"};
    const test::LogCapture log;
    for (const std::string& damaged : damages) {
        Files::Write(file, damaged);
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("coins")) << damaged.substr(0, 50);
        Prefs::SetInt("coins", 2);
        Prefs::Save();
    }
    EXPECT_EQ(log.Count("settings.json cannot be read as the game's settings"), std::ssize(damages));
    for (int number = 1; number <= std::ssize(damages); ++number) {
        const std::string aside = file.string() + (number == 1 ? ".bad" : ".bad" + std::to_string(number));
        EXPECT_EQ(Files::Read(aside), damages[number - 1]) << aside;
    }
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

TEST(Prefs, TheLargestNumbersAnIntHoldsAreKept) {
    Files::Write(Folders::Data() / "settings.json", R"({"most": 2147483647, "least": -2147483648})");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("most"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("least"), std::numeric_limits<int>::min());
}

// A tally reads a whole number of any size as the nearest end of an int, but a fraction there is damage, as it is in a
// progress file: the file is set aside rather than the tally read as nothing and written over at the next save.
TEST(Prefs, ATallyTakesAnyWholeNumberAndSetsAsideAFraction) {
    Prefs::DeclareCount("tally");
    const auto file = Folders::Data() / "settings.json";
    const test::LogCapture log;
    for (const auto& [stored, read] :
         {std::pair{"12.0", 12}, {"3000000000", std::numeric_limits<int>::max()}, {"1234.5", -1}, {"-0.25", -1}}) {
        const std::string text = std::string(R"({"level": 3, "tally": )") + stored + "}";
        Files::Write(file, text);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("tally", -1), read) << stored;
        EXPECT_EQ(Prefs::HasKey("level"), read != -1) << stored;
        if (read == -1) {
            EXPECT_EQ(Files::Read(file.string() + ".bad"), text) << stored;
        }
        std::filesystem::remove(file.string() + ".bad");
    }
    EXPECT_EQ(log.Count("settings.json cannot be read as the game's settings"), 2);
}

TEST(Files, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    const test::LogCapture log;
    const auto file = Folders::Data() / "town.json";
    ASSERT_TRUE(Files::Write(file, "old"));
    std::filesystem::create_directories(file.string() + ".tmp/in-the-way");
    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(log.Count("Could not write"), 1);
}

TEST(Files, AJournalLeftInTheFolderFinishesOnlyItsOwnFilesThere) {
    namespace fs = std::filesystem;
    const fs::path outside = Folders::Data().parent_path() / "outside.json";
    ASSERT_TRUE(Files::Write(outside, "precious"));
    ASSERT_TRUE(Files::Write(outside.string() + ".tmp", "planted"));
    ASSERT_TRUE(Files::Write(Folders::Data() / "town.json", "old"));
    ASSERT_TRUE(Files::Write(Folders::Data() / "town.json.tmp", "new"));
    const std::string names = "../outside.json\n" + outside.string() + "\nsub/../../outside.json\ntown.json\n";
    ASSERT_TRUE(Files::Write(Folders::Data() / "saving.journal", names));

    Files::FinishWriting();
    EXPECT_EQ(Files::Read(outside), "precious");
    EXPECT_EQ(Files::Read(Folders::Data() / "town.json"), "new");
    EXPECT_FALSE(Files::Exists(Folders::Data() / "saving.journal"));
}

TEST(Files, ASaveOfSeveralFilesWithARenameThatFailsLeavesNoJournal) {
    namespace fs = std::filesystem;
    const fs::path town = Folders::Data() / "town.json";
    const fs::path house = Folders::Data() / "house.json";
    ASSERT_TRUE(Files::Write(town, "old"));
    fs::create_directories(house / "in-the-way");
    const test::LogCapture log;
    EXPECT_FALSE(Files::WriteTogether({{town, "new"}, {house, "new"}}));
    EXPECT_EQ(Files::Read(town), "new");
    EXPECT_EQ(log.Count("Could not write"), 1);
    EXPECT_FALSE(Files::Exists(Folders::Data() / "saving.journal"));
    EXPECT_FALSE(Files::Exists(house.string() + ".tmp"));

    // A journal left over would take a draft of a later save of one file, perhaps half written, for a whole one.
    ASSERT_TRUE(Files::Write(town.string() + ".tmp", "half"));
    Files::FinishWriting();
    EXPECT_EQ(Files::Read(town), "new");
}

TEST(Files, NoWriteGoesThroughALinkPlantedInTheDataFolder) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = Folders::Data().parent_path() / "elsewhere";
    const auto symbolic = [](const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); };
    const auto hard = [](const fs::path& target, const fs::path& link) { fs::create_hard_link(target, link); };
    struct Case {
        const char* planted;
        void (*plant)(const fs::path&, const fs::path&);
    };
    const Case cases[] = {
        {"town.json.tmp", symbolic}, {"house.json.tmp", hard}, {"events.jsonl", symbolic}, {"moves.jsonl", hard}};
    for (const Case& link : cases) {
        const fs::path target = elsewhere / link.planted;
        ASSERT_TRUE(Files::Write(target, "precious"));
        link.plant(target, Folders::Data() / link.planted);
        const fs::path written = Folders::Data() / fs::path(link.planted).replace_extension();
        if (written.extension() == ".json") {
            EXPECT_TRUE(Files::Write(written, "new")) << link.planted;
            EXPECT_EQ(Files::Read(written), "new");
        } else {
            EXPECT_FALSE(Files::Append(Folders::Data() / link.planted, "line\n")) << link.planted;
        }
        EXPECT_EQ(Files::Read(target), "precious") << link.planted;
    }
    EXPECT_TRUE(Files::Append(Folders::Data() / "new.jsonl", "one\n") &&
                Files::Append(Folders::Data() / "new.jsonl", "two\n"));
    EXPECT_EQ(Files::Read(Folders::Data() / "new.jsonl"), "one\ntwo\n");
}

TEST(Files, NoWriteOrDeleteGoesThroughAFolderThatIsALink) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = Folders::Data().parent_path() / "elsewhere";
    const fs::path precious = elsewhere / "cache/bundles/town/1";
    ASSERT_TRUE(Files::Write(precious, "precious"));
    fs::create_directory_symlink(elsewhere, Folders::Data() / "Screenshots");
    fs::create_directory_symlink(elsewhere / "cache", Folders::Cache());

    const test::LogCapture log;
    EXPECT_FALSE(Files::Write(Folders::Data() / "Screenshots/photo.png", "png"));
    EXPECT_FALSE(Files::Write(Folders::Data() / "Screenshots/new/photo.png", "png"));
    EXPECT_FALSE(Files::Append(Folders::Data() / "Screenshots/lines.jsonl", "line\n"));
    EXPECT_FALSE(Files::Delete(Folders::Data() / "Screenshots/cache/bundles/town/1"));
    BundleCache::Store("https://host/town", Hash128::OfVersion(2), "bytes");
    BundleCache::ClearOtherVersions("https://host/town", Hash128::OfVersion(2));
    BundleCache::ClearAllVersions("https://host/town");
    EXPECT_EQ(log.Count("a folder on the way is a link"), 3);

    std::vector<fs::path> left(fs::recursive_directory_iterator(elsewhere), {});
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<fs::path>{elsewhere / "cache", elsewhere / "cache/bundles",
                                           elsewhere / "cache/bundles/town", precious}));
    EXPECT_EQ(Files::Read(precious), "precious");
    EXPECT_TRUE(Files::Write(Folders::Data() / "photos/new/1.png", "png")) << "folders that are no links are made";
}

TEST(Encoding, MatchesKnownValuesAndRefusesBadText) {
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{}, ""}, {{0}, "AA=="}, {{'f', 'o'}, "Zm8="}, {{0xfb, 0xff, 0}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* bad : {"A", "A===", "A=AA", "AA*A"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;

    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(Guid::IsValid(Guid::New()));
    EXPECT_NE(Guid::New(), Guid::New());
    EXPECT_FALSE(Guid::IsValid("0000"));
}
