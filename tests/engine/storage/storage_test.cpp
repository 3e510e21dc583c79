/*
 * Exercises the settings, the file layer beneath them and the text encodings, mostly on real files
 * in the data folder. The settings tests set values, save and reload, so that what they read back
 * has been through settings.json. The file tests plant damage, journals, pipes, folders and links,
 * then check that nothing else was touched. Captured log lines are counted along the way, since a
 * refusal has to be reported, and often only once.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "engine/net/bundle_request.h"
#include "engine/scene/application.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/earlier_run.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(Prefs, KeepTheirTypesOverARestartAndLoseWhatWasNotSaved) {
    Prefs::SetInt("coins", 3);
    Prefs::SetFloat("volume", 1.f);
    Prefs::SetString("name", "Тибло \"1\"");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Save();
    // Set after the save, so the reload must bring back 3.
    Prefs::SetInt("coins", 4);
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1.f);
    // The key holds a float. Asked for as an int it gives the default, even though 1.0 is a whole
    // number, so the file has to keep the type as well as the value.
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetString("name"), "Тибло \"1\"");
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST(Prefs, ATextMadeWhenNeededIsMadeOnceAndSavedAsASetOneWouldBe) {
    int made = 0;
    // Builds a maker that counts its runs. The value is captured by copy because the maker runs
    // long after this call has returned.
    const auto text = [&](std::string value) {
        return [&made, value] {
            ++made;
            return value;
        };
    };
    Prefs::SetString("nail", "old");
    Prefs::Save();
    Prefs::SetStringWhenNeeded("nail", text("first"));
    // Replaces the first maker before it has run, so the save below makes one text, not two.
    Prefs::SetStringWhenNeeded("nail", text("second"));
    // The key counts as present while its text is still unmade, and asking for it makes nothing.
    EXPECT_TRUE(Prefs::HasKey("nail"));
    EXPECT_EQ(made, 0);
    Prefs::Save();
    EXPECT_EQ(made, 1);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("nail"), "second");

    // Read before a save, and into a save that writes other files too.
    Prefs::SetStringWhenNeeded("nail", text("third"));
    EXPECT_EQ(Prefs::GetInt("nail", -1), -1);
    // Reading makes the text and keeps it: by the time of the count below, "second", "third" and
    // "fourth" have each been made once, which gives 3.
    EXPECT_EQ(Prefs::GetString("nail"), "third");
    Prefs::SetStringWhenNeeded("thumb", text("fourth"));
    // Unsaved hands over the path and the text for the caller to write, and Saved then reports
    // them written. This is the way for a save that writes other files too.
    const auto unsaved = Prefs::Unsaved();
    ASSERT_TRUE(unsaved);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(Files::Write(unsaved->first, unsaved->second));
    Prefs::Saved();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("nail"), "third");
    EXPECT_EQ(Prefs::GetString("thumb"), "fourth");
}

// Each step follows a maker that is still waiting. The save after it would run a maker that had
// not been dropped, so the flag has to stay false.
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
        // Only the reload brings back the text saved beforehand; both kinds of deletion leave the
        // key missing.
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
    // Reloads first, so that the numbers come from settings.json and not from memory.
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
            // The inner write ends first and must put nothing on disk while the outer one is open.
            const Prefs::OneWrite opening;
            Prefs::SetInt("card", 1);
            Prefs::Save();
            // Succeeds although the list is only held back: it does not exist until the outer
            // write ends.
            EXPECT_TRUE(Prefs::SaveWith({{list, "[1]"}}));
        }
        // Reads the file itself, since Prefs would answer from memory, where the card is already
        // set.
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
    // Both ways of saving are tried: Save on its own, and Unsaved followed by Saved.
    for (const bool together : {false, true}) {
        Prefs::SetStringWhenNeeded("nail", failing);
        // A different number each round, so that the second cannot pass on what the first one
        // saved.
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
    // Reading is the third way to run the maker. It falls back to the stored text and logs the
    // failure, which makes three lines with the two saves above.
    Prefs::SetStringWhenNeeded("nail", failing);
    EXPECT_EQ(Prefs::GetString("nail"), "old");
    EXPECT_EQ(log.Count("cannot compress a picture"), 3);
}

TEST(Prefs, WhatTheScenesStoreAsTheyCloseAtTheQuitIsSaved) {
    struct Keeper : Component {
        // Runs while Shutdown closes the scene. The test never saves by itself, so the value
        // reaches the disk only if Shutdown saves after the components are disabled.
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
    // One text is cut short, and the other two are valid JSON but no object, so they hold no
    // settings either.
    const std::string damages[] = {"{\"coins\": 1", "[]", "7"};
    const test::LogCapture log;
    for (const std::string& damaged : damages) {
        Files::Write(file, damaged);
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("coins")) << damaged;
        Prefs::SetInt("coins", 2);
        // This save writes settings.json anew, so the damaged text must have been moved away by
        // then.
        Prefs::Save();
    }
    EXPECT_EQ(log.Count("settings.json cannot be read as the game's settings"), std::ssize(damages));
    for (int number = 1; number <= std::ssize(damages); ++number) {
        // The copies are numbered from the second on: .bad, .bad2, .bad3. Each damaged file keeps
        // its own, and none replaces an earlier one.
        const std::string aside = file.string() + (number == 1 ? ".bad" : ".bad" + std::to_string(number));
        EXPECT_EQ(Files::Read(aside), damages[number - 1]) << aside;
    }
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

// One odd value must not cost the child her finished tutorial, her volumes and her pictures.
TEST(Prefs, AValueThatIsNoSettingIsLeftOutAndEveryOtherLoads) {
    // A declared count is read by its own rule, so the last two strays are odd for "tally" in
    // particular.
    Prefs::DeclareCount("tally");
    const auto file = Folders::Data() / "settings.json";
    // Nested ten thousand deep, which could exhaust the stack of a parser that calls itself for
    // each level.
    const std::string deep = std::string(10'000, '[') + std::string(10'000, ']');
    // 2147483648 and -2147483649 lie one beyond either end of a 32-bit int.
    const std::pair<const char*, std::string> strays[] = {
        {"stray", "null"},        {"stray", deep},   {"stray", "2147483648"},
        {"stray", "-2147483649"}, {"stray", "true"}, {"stray", "1e300"},
        {"stray", "{\"a\": 1}"},  {"tally", "1.5"},  {"tally", "true"}};
    const test::LogCapture log;
    for (const auto& [key, stray] : strays) {
        // The stray stands between two good settings, so that what comes before it and what comes
        // after it are both seen to load.
        const std::string text = fmt::format(R"({{"coins": 3, "{}": {}, "volume": 0.5}})", key, stray);
        // Shortens the text for the failure messages, as the nested one runs to over twenty
        // thousand characters.
        const std::string what = text.substr(0, 60);
        Files::Write(file, text);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("coins"), 3) << what;
        EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f) << what;
        EXPECT_FALSE(Prefs::HasKey(key)) << what;
        // The copy holds the whole text, the odd value included, because the next save writes the
        // settings without it.
        EXPECT_EQ(Files::Read(file.string() + ".bad"), text) << what;
        EXPECT_EQ(Files::Read(file), text) << what << ": the file is written again only by a save";
        Prefs::Save();
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("coins"), 3) << what;
        EXPECT_FALSE(Files::Exists(file.string() + ".bad2")) << what << ": the save leaves the odd value out";
        // Frees the name, so that the next round's copy is again .bad and not .bad2.
        std::filesystem::remove(file.string() + ".bad");
    }
    // Seven of the nine strays are under "stray" and two under "tally", each reported once. The
    // second reload of a round finds nothing more to report.
    EXPECT_EQ(log.Count("\"stray\" holds"), 7);
    EXPECT_EQ(log.Count("\"tally\" holds"), 2);
    // That line is for a file that is unreadable as a whole; one odd value must not be treated so.
    EXPECT_EQ(log.Count("settings.json cannot be read as the game's settings"), 0);
}

TEST(Prefs, TheLargestNumbersAnIntHoldsAreKept) {
    // The two ends of an int, which must still load where the numbers one beyond them are left
    // out.
    Files::Write(Folders::Data() / "settings.json", R"({"most": 2147483647, "least": -2147483648})");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("most"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("least"), std::numeric_limits<int>::min());
}

// A tally reads a whole number of any size as the nearest end of an int, but a fraction there is damage, as it is in a
// progress file: the tally is left out, and the file as it was kept aside, rather than the tally read as nothing.
TEST(Prefs, ATallyTakesAnyWholeNumberAndLeavesOutAFraction) {
    Prefs::DeclareCount("tally");
    const auto file = Folders::Data() / "settings.json";
    const test::LogCapture log;
    // "12.0" is whole and reads as 12, and 3000000000 is cut to 2147483647. The two fractions are
    // left out, so reading them gives the default, and -1 doubles as the mark for that case.
    for (const auto& [stored, read] :
         {std::pair{"12.0", 12}, {"3000000000", std::numeric_limits<int>::max()}, {"1234.5", -1}, {"-0.25", -1}}) {
        const std::string text = std::string(R"({"level": 3, "tally": )") + stored + "}";
        Files::Write(file, text);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("tally", -1), read) << stored;
        EXPECT_EQ(Prefs::GetInt("level"), 3) << stored;
        // Only a fraction counts as damage: the cut number loads without a copy being set aside.
        EXPECT_EQ(Files::Read(file.string() + ".bad"), read == -1 ? std::optional(text) : std::nullopt) << stored;
        std::filesystem::remove(file.string() + ".bad");
    }
    EXPECT_EQ(log.Count("\"tally\" holds"), 2);
}

TEST(Files, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    const test::LogCapture log;
    const auto file = Folders::Data() / "town.json";
    ASSERT_TRUE(Files::Write(file, "old"));
    // A write goes through a draft named .tmp beside the file. A folder with something in it takes
    // that name, so the draft cannot be made and the old file must stay.
    std::filesystem::create_directories(file.string() + ".tmp/in-the-way");
    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(log.Count("Could not write"), 1);
}

namespace {

/// The folder that holds the data folder.
std::filesystem::path Outside() {
    const std::filesystem::path data = Folders::Data();
    // A path that ends in a separator has no file name, and its first parent is the folder itself.
    // So "/a/data/" takes two steps up to reach "/a", and "/a/data" takes one.
    return (data.has_filename() ? data : data.parent_path()).parent_path();
}

/// A journal's line for a draft of these bytes.
std::string JournalLine(const std::string& name, std::string_view bytes) {
    // The size and the digest tie the line to one draft, so that a draft with other bytes can be
    // told from the one meant.
    return fmt::format("{} {} {}\n", bytes.size(), Md5(bytes), name);
}

/// Fails the test, rather than let it hang, when it takes longer than a few seconds.
struct HangGuard {
    // Opening a pipe can wait forever for its other end. SIGALRM then ends the process after 30
    // seconds unless the destructor has cancelled it.
    HangGuard() { alarm(30); }
    ~HangGuard() { alarm(0); }
};

}  // namespace

// A journal that outlived its save (its removal lost to a power cut), or one that was planted, must not put just any
// draft in place: not one of another save, not the lock, nothing outside the folder.
TEST(Files, AJournalLeftInTheFolderFinishesOnlyItsOwnDraftsThere) {
    namespace fs = std::filesystem;
    const fs::path data = Folders::Data();
    const fs::path outside = Outside() / "outside.json";
    ASSERT_TRUE(Folders::Claim());
    // Remembers which file the lock is, to tell later whether another one was put in its place
    // under the same name.
    struct stat lock {};
    ASSERT_EQ(stat((data / "in-use.lock").c_str(), &lock), 0);
    for (const auto& [file, bytes] : {std::pair{outside, "precious"},
                                      {outside.string() + ".tmp", "planted"},
                                      {data / "in-use.lock.tmp", "planted"},
                                      {data / "saving.journal.tmp", "x"},
                                      {data / "town.json", "old"},
                                      {data / "town.json.tmp", "new"},
                                      {data / "house.json", "old"},
                                      {data / "house.json.tmp", "half"}}) {
        ASSERT_TRUE(Files::Write(file, bytes));
    }
    // Most lines match their drafts in size and digest, so only the name can be the reason to
    // refuse them. The one for house.json describes "half written", while its draft holds "half".
    // The last three are malformed: two have no size or digest, and one has a negative size.
    const std::string lines = JournalLine("../outside.json", "planted") + JournalLine(outside.string(), "planted") +
                              JournalLine("sub/../../outside.json", "planted") + JournalLine("in-use.lock", "planted") +
                              JournalLine("./sub/../in-use.lock", "planted") + JournalLine("saving.journal", "x") +
                              JournalLine("town.json", "new") + JournalLine("house.json", "half written") +
                              "in-use.lock\n" + "house.json\n" + "-1 0 house.json\n";
    ASSERT_TRUE(Files::Write(data / "saving.journal", lines));

    const test::LogCapture log;
    EXPECT_TRUE(Files::FinishWriting());
    EXPECT_EQ(Files::Read(outside), "precious");
    // The only line that both matches its draft and names a file the journal may replace.
    EXPECT_EQ(Files::Read(data / "town.json"), "new");
    EXPECT_EQ(Files::Read(data / "house.json"), "old");
    EXPECT_EQ(log.Count("house.json.tmp is not the draft that saving.journal was written for"), 1);
    // The journal goes even though most of its lines were refused, so that it is not gone through
    // again.
    EXPECT_FALSE(Files::Exists(data / "saving.journal"));
    EXPECT_EQ(Files::Read(data / "in-use.lock.tmp"), "planted");
    // The lock is the one this process holds, so that another game is still kept out.
    struct stat held {};
    // A draft moved over the lock would give the name another inode, and the held lock would no
    // longer be on the file that others open.
    EXPECT_TRUE(stat((data / "in-use.lock").c_str(), &held) == 0 && held.st_ino == lock.st_ino);
    const pid_t other = test::ForkChild();
    // The child succeeds only if it cannot claim the folder. _Exit ends it without running the
    // exit handlers inherited from the test.
    if (other == 0) std::_Exit(Folders::Claim() ? EXIT_FAILURE : EXIT_SUCCESS);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "a second game took the folder";
}

// All or nothing: a file of the set that cannot be written keeps every other one as it was.
TEST(Files, ASaveOfSeveralFilesWithOneThatCannotBeWrittenReplacesNone) {
    namespace fs = std::filesystem;
    const fs::path town = Folders::Data() / "town.json";
    const fs::path house = Folders::Data() / "house.json";
    const fs::path pipe = Folders::Data() / "pipe.json";
    ASSERT_TRUE(Files::Write(town, "old"));
    // A folder with something in it cannot be replaced by renaming a file over it.
    fs::create_directories(house / "in-the-way");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const HangGuard guard;
    const test::LogCapture log;
    // Must come back at once with nothing, although no one writes to the pipe.
    EXPECT_FALSE(Files::Read(pipe));
    // Four partners that must be refused: a folder, a pipe, the lock, and a file outside the data
    // folder. The town comes first in each set, so a save that replaced files one by one would
    // already have changed it.
    for (const fs::path& other : {house, pipe, Folders::Data() / "in-use.lock", Outside() / "town.json"}) {
        EXPECT_FALSE(Files::WriteTogether({{town, "new"}, {other, "new"}})) << other;
        EXPECT_EQ(Files::Read(town), "old") << other;
    }
    EXPECT_EQ(log.Count("Could not save 2 files together, so none of them is written"), 4);
    EXPECT_TRUE(fs::is_fifo(pipe) && fs::is_directory(house / "in-the-way"));
    // No journal or draft may stay behind, or a later finish could put part of the refused save in
    // place.
    for (const char* left : {"saving.journal", "town.json.tmp", "house.json.tmp", "pipe.json.tmp"})
        EXPECT_FALSE(Files::Exists(Folders::Data() / left)) << left;
    // The refusals must not stand in the way of a good set that follows them.
    EXPECT_TRUE(Files::WriteTogether({{town, "new"}, {Folders::Data() / "other.json", "new"}}));
    EXPECT_EQ(Files::Read(town), "new");
}

// What stands where a file should be, and no file of the game's could be, is neither read nor written over, and never
// keeps the game waiting.
TEST(Files, APipeAFolderOrAHugeFileIsOutOfReachAndLeftAsItIs) {
    namespace fs = std::filesystem;
    const fs::path data = Folders::Data();
    fs::create_directories(data / "folder.json");
    ASSERT_EQ(mkfifo((data / "pipe.json").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((data / "pipe.jsonl").c_str(), 0600), 0);
    ASSERT_TRUE(Files::Write(data / "huge.json", ""));
    // One byte over the limit. The file is grown by setting its size, without writing out that
    // many bytes.
    fs::resize_file(data / "huge.json", Files::kLargestRead + 1);
    ASSERT_TRUE(Files::Write(data / "largest.json", std::string(1000, ' ')));
    const HangGuard guard;
    const test::LogCapture log;
    for (const char* name : {"folder.json", "pipe.json", "huge.json"}) {
        EXPECT_FALSE(Files::Read(data / name)) << name;
        EXPECT_FALSE(Files::Write(data / name, "{}")) << name;
        // Both the read and the write were refused, but the name is logged once.
        EXPECT_EQ(log.Count(std::string(name) + " cannot be opened"), 1) << name;
    }
    EXPECT_FALSE(Files::Append(data / "pipe.jsonl", "line\n"));
    EXPECT_FALSE(Files::Append(data / "pipe.jsonl", "line\n"));
    EXPECT_EQ(log.Count("pipe.jsonl cannot be opened"), 1);
    // The second argument sets a lower limit: 1000 bytes are one too many for 999.
    EXPECT_FALSE(Files::Read(data / "largest.json", 999));
    // Things out of reach are logged, but not counted as faults.
    EXPECT_EQ(log.Faults(), 0);
    EXPECT_TRUE(fs::is_directory(data / "folder.json") && fs::is_fifo(data / "pipe.json") &&
                fs::is_fifo(data / "pipe.jsonl"));
    EXPECT_EQ(fs::file_size(data / "huge.json"), Files::kLargestRead + 1);
}

// Else no save of several files would ever go through again.
TEST(Files, AJournalThatCannotBeReadIsMovedAside) {
    namespace fs = std::filesystem;
    const fs::path journal = Folders::Data() / "saving.journal";
    const fs::path town = Folders::Data() / "town.json";
    // Three journals that cannot be read: a folder with something in it, a pipe, and a file one
    // byte over the largest read.
    const std::function<void()> plants[] = {[&] { fs::create_directories(journal / "inside"); },
                                            [&] { ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0); },
                                            [&] {
                                                ASSERT_TRUE(Files::Write(journal, ""));
                                                fs::resize_file(journal, Files::kLargestRead + 1);
                                            }};
    const HangGuard guard;
    for (const auto& plant : plants) {
        // Each round starts from an empty folder, so that the .bad of the round before is gone;
        // the write below makes the folder again.
        fs::remove_all(Folders::Data());
        ASSERT_TRUE(Files::Write(town, "old"));
        plant();
        // Noted before the save, to show afterwards that the very kind of thing planted was moved
        // aside and not replaced by an ordinary file.
        const auto planted = fs::status(journal).type();
        const test::LogCapture log;
        EXPECT_TRUE(Files::WriteTogether({{town, "new"}, {Folders::Data() / "house.json", "new"}}));
        EXPECT_EQ(Files::Read(town), "new");
        EXPECT_EQ(log.Count("saving.journal cannot be opened"), 1);
        EXPECT_EQ(fs::status(journal.string() + ".bad").type(), planted);
        EXPECT_FALSE(Files::Exists(journal));
    }
}

// A folder put where a file of a save left half done should be can never be replaced: the rest of the save goes in
// place, and later saves of several files go through.
TEST(Files, AJournalNamingAFileAFolderNowStandsInStopsNoLaterSave) {
    namespace fs = std::filesystem;
    const fs::path data = Folders::Data();
    // A save stopped halfway: both drafts are complete, and the journal written below lists them,
    // but neither has replaced its file yet.
    for (const auto& [file, bytes] :
         {std::pair{data / "town.json", "old"}, {data / "town.json.tmp", "new"}, {data / "house.json.tmp", "new"}}) {
        ASSERT_TRUE(Files::Write(file, bytes));
    }
    fs::create_directories(data / "house.json" / "inside");
    ASSERT_TRUE(
        Files::Write(data / "saving.journal", JournalLine("town.json", "new") + JournalLine("house.json", "new")));
    const test::LogCapture log;
    EXPECT_TRUE(Files::FinishWriting());
    // The folder in the way of the house does not hold up the town, whose line comes before it.
    EXPECT_EQ(Files::Read(data / "town.json"), "new");
    EXPECT_TRUE(fs::is_directory(data / "house.json" / "inside"));
    EXPECT_EQ(log.Count("house.json is a folder, so house.json.tmp cannot replace it"), 1);
    EXPECT_FALSE(Files::Exists(data / "saving.journal"));
    // Goes through only because the old journal was cleared away, though one of its files could
    // not be put in place.
    EXPECT_TRUE(Files::WriteTogether({{data / "town.json", "newer"}, {data / "street.json", "new"}}));
    EXPECT_EQ(Files::Read(data / "town.json"), "newer");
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
    // The .tmp names are the drafts that Write uses, and the .jsonl names are files that Append
    // opens directly. Each way meets one symbolic and one hard link.
    const Case cases[] = {
        {"town.json.tmp", symbolic}, {"house.json.tmp", hard}, {"events.jsonl", symbolic}, {"moves.jsonl", hard}};
    for (const Case& link : cases) {
        const fs::path target = elsewhere / link.planted;
        ASSERT_TRUE(Files::Write(target, "precious"));
        link.plant(target, Folders::Data() / link.planted);
        // Drops the last extension: "town.json.tmp" becomes "town.json", which is then written.
        // "events.jsonl" becomes "events", whose missing extension sends it to the append below.
        const fs::path written = Folders::Data() / fs::path(link.planted).replace_extension();
        if (written.extension() == ".json") {
            // The write succeeds because the link at the draft's name can be replaced without
            // touching what it points to.
            EXPECT_TRUE(Files::Write(written, "new")) << link.planted;
            EXPECT_EQ(Files::Read(written), "new");
        } else {
            // An append has to add to the file that is there, which here is the link's target, so
            // it can only refuse.
            EXPECT_FALSE(Files::Append(Folders::Data() / link.planted, "line\n")) << link.planted;
        }
        EXPECT_EQ(Files::Read(target), "precious") << link.planted;
    }
    // Ordinary files still take appends: the first call makes the file and the second adds to it.
    EXPECT_TRUE(Files::Append(Folders::Data() / "new.jsonl", "one\n") &&
                Files::Append(Folders::Data() / "new.jsonl", "two\n"));
    EXPECT_EQ(Files::Read(Folders::Data() / "new.jsonl"), "one\ntwo\n");
}

TEST(Files, NoWriteOrDeleteGoesThroughAFolderThatIsALink) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = Folders::Data().parent_path() / "elsewhere";
    // Laid out like the bundle cache, so that once the cache folder is a link to its parent, this
    // file stands where version 1 of the town would be.
    const fs::path precious = elsewhere / "cache/bundles/town/1";
    ASSERT_TRUE(Files::Write(precious, "precious"));
    fs::create_directory_symlink(elsewhere, Folders::Data() / "Screenshots");
    fs::create_directory_symlink(elsewhere / "cache", Folders::Cache());

    const test::LogCapture log;
    EXPECT_FALSE(Files::Write(Folders::Data() / "Screenshots/photo.png", "png"));
    // The folder "new" must not be made beyond the link either; the listing below would show it.
    EXPECT_FALSE(Files::Write(Folders::Data() / "Screenshots/new/photo.png", "png"));
    EXPECT_FALSE(Files::Append(Folders::Data() / "Screenshots/lines.jsonl", "line\n"));
    EXPECT_FALSE(Files::Delete(Folders::Data() / "Screenshots/cache/bundles/town/1"));
    BundleCache::Store("https://host/town", Hash128::OfVersion(2), "bytes");
    // Keeps version 2 only, so it would delete the precious version 1 if it followed the link, as
    // would clearing all versions.
    BundleCache::ClearOtherVersions("https://host/town", Hash128::OfVersion(2));
    BundleCache::ClearAllVersions("https://host/town");
    EXPECT_EQ(log.Count("a folder on the way is a link"), 3);

    // The full listing shows that nothing was added as well as nothing removed. It is sorted
    // because a directory is read in no fixed order.
    std::vector<fs::path> left(fs::recursive_directory_iterator(elsewhere), {});
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<fs::path>{elsewhere / "cache", elsewhere / "cache/bundles",
                                           elsewhere / "cache/bundles/town", precious}));
    EXPECT_EQ(Files::Read(precious), "precious");
    EXPECT_TRUE(Files::Write(Folders::Data() / "photos/new/1.png", "png")) << "folders that are no links are made";
}

TEST(Encoding, MatchesKnownValuesAndRefusesBadText) {
    // One byte takes two padding signs, two bytes take one and three take none. The last case
    // gives the values 62, 63, 60 and 0, so that both "+" and "/" appear.
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{}, ""}, {{0}, "AA=="}, {{'f', 'o'}, "Zm8="}, {{0xfb, 0xff, 0}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: a length that is no multiple of four, a single character that carries only six
    // bits, padding in the middle, and a character outside the alphabet.
    for (const char* bad : {"A", "A===", "A=AA", "AA*A"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;

    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(Guid::IsValid(Guid::New()));
    EXPECT_NE(Guid::New(), Guid::New());
    EXPECT_FALSE(Guid::IsValid("0000"));
}
