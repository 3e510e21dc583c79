// The child's town must survive whatever happens to the machine.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <regex>

#include "engine/assets/node.h"
#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "tests/support/earlier_run.h"
#include "tests/support/kill_sweep.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"
#include "tests/support/town.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::Folders;

namespace {

using Saves = std::map<fs::path, std::string>;

#ifdef __SANITIZE_ADDRESS__
// Each round starts the whole game afresh, and AddressSanitizer slows that greatly, so fewer
// rounds are run under it.
constexpr int kKills = 10;
#else
constexpr int kKills = 300;
#endif

// Takes only names that end in .json, so the journal and any .bad or .tmp file are left out. The
// keys are full paths, so a map can be written straight back or compared whole with a later one.
Saves ReadSaves() {
    Saves saves;
    for (const auto& file : fs::directory_iterator(Folders::Data())) {
        // Each save has to be readable here, because the result is dereferenced without a check;
        // tests that take permissions away give them back first.
        if (file.path().extension() == ".json") saves[file.path()] = *Files::Read(file.path());
    }
    return saves;
}

// On an empty folder this leaves the saves that the tests take as their sound starting point. Over
// damaged or locked files the same visit shows that the game still starts and changes scenes.
void VisitTheTown() {
    test::PlayDriver play;
    test::SkipTutorial();
    play.Start();
    for (const char* scene : {"PlayerHouseFirstFloor", "BeautySalonRework", "Map"}) play.Enter(scene);
}

/// What buying a piece of furniture saves: the purse with the other progress files, together.
void Spend(int coinsLeft) {
    GetService<IPersistentProgressService>()->Progress().Player.CoinsBank.SetCoins(coinsLeft);
    GetService<ISaveLoadService>()->SaveAllProgress();
}

/// Whether a start of its own finds the purse as `Spend` left it.
bool IsSpentAtTheNextStart(int coinsLeft) {
    // The answer comes back through a pipe and not through a captured variable, so it does not
    // depend on the run sharing this process's memory.
    int pipeEnds[2] = {};
    if (pipe(pipeEnds) != 0) return false;
    test::EarlierRun([&] {
        test::PlayDriver play;
        play.Start();
        const char found = GetService<IPersistentProgressService>()->Progress().Player.CoinsBank.Coins() == coinsLeft;
        // One byte fits in the pipe's buffer, so this write does not wait for the read, which
        // comes only after the run.
        EXPECT_EQ(write(pipeEnds[1], &found, 1), 1);
    });
    char found = 0;
    // Our copy of the write end must go before the read. If the run died without answering, the
    // read then returns 0 and the purse counts as not found, where an open write end would leave
    // it waiting for ever.
    close(pipeEnds[1]);
    const bool isRead = read(pipeEnds[0], &found, 1) == 1;
    close(pipeEnds[0]);
    return isRead && found;
}

/// So that root, too, finds the folder's permissions in its way.
void GiveUpRootsPowers() {
    // Process id 0 means the caller. Version 3 of the call takes two structs of 32 capabilities
    // each, and their zeroes clear all three sets. What leaves the permitted set cannot be raised
    // again, so this is called only inside a run that is about to end.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2] = {};
    syscall(SYS_capset, &header, none);
}

/// Saves ever larger numbers until it is killed, having first checked that the last run's two numbers belong together.
[[noreturn]] void SaveForEver(int readyPipe) {
    engine::Log::SetPrintLevel(engine::LogLevel::Fault);
    test::PlayDriver play;
    play.Start();
    auto& purse = GetService<IPersistentProgressService>()->Progress().Player.CoinsBank;
    // The purse is saved before the count, so a kill between the two leaves the purse one ahead:
    // purse 8 with count 7 gives 1, and a finished pair gives 0. A negative number means the count
    // outlived its purse. On the first run there is no count, so the purse stands in for it and
    // the result is 0.
    const int ahead = purse.Coins() - engine::Prefs::GetInt("count", purse.Coins());
    // Leaving before the ready byte is written is how the parent learns of a bad start. _Exit also
    // skips the exit handlers that the child has inherited from the test program.
    if (play.Faults() > 0 || ahead < 0 || ahead > 1) std::_Exit(EXIT_FAILURE);
    // Counting goes on from the number just loaded, so the first turn saves that number again and
    // mends a pair that was one apart.
    for (int count = purse.Coins();; ++count) {
        purse.SetCoins(count);
        GetService<ISaveLoadService>()->SaveAllProgress();
        engine::Prefs::SetInt("count", count);
        engine::Prefs::Save();
        // The exchange leaves -1 behind, so the byte is sent once, after the first complete save.
        // From then on a kill can land anywhere in a later one.
        if (readyPipe >= 0 && write(std::exchange(readyPipe, -1), "!", 1) != 1) std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

TEST(Saves, AKillInMidSaveLeavesEachFileOldOrNew) {
    for (int round = 0; round < kKills; ++round) {
        int ready[2] = {};
        ASSERT_EQ(pipe(ready), 0);
        const pid_t game = fork();
        // SaveForEver does not return, so the child cannot fall through into the parent's half of
        // the loop.
        if (game == 0) SaveForEver(ready[1]);
        // With this end closed the child holds the only one, so its early exit ends the read below
        // without a byte and started becomes false.
        close(ready[1]);
        char sign = 0;
        const bool started = read(ready[0], &sign, 1) == 1;
        close(ready[0]);
        // A random wait of up to 20 milliseconds spreads the kills over different points of the
        // save.
        usleep(engine::Random::Range(0, 20'000));
        kill(game, SIGKILL);
        // The child must be gone before its files are read, or the folder could still change under
        // the reading.
        waitpid(game, nullptr, 0);

        // The numbers are compared by the next start, so a failure in round 7 speaks of what the
        // kill in round 6 left behind.
        ASSERT_TRUE(started) << "start " << round << " did not find the town as it was saved";
        const Saves saves = ReadSaves();
        ASSERT_EQ(saves.size(), 5U);
        for (const auto& [file, text] : saves) ASSERT_NO_THROW(engine::Node::ParseJson(text)) << file;
    }
}

TEST(Saves, DamagedFilesAreSetAsideAndTheGamePlays) {
    test::EarlierRun(VisitTheTown);
    const Saves sound = ReadSaves();
    const std::function<std::string(const std::string&)> damages[] = {
        [](const std::string& text) { return text.substr(0, text.size() / 2); }, [](const std::string&) { return ""; },
        [](const std::string&) { return "[7]"; },
        [](const std::string& text) {
            // Keeps the JSON well formed but gives each number the wrong type: ": 5" becomes ":
            // [[]], "was": 1". Ending on a 1 lets a fraction survive too, as ": 2.5" becomes ":
            // [[]], "was": 1.5".
            return std::regex_replace(text, std::regex(R"(: ?-?\d+)"), ": [[]], \"was\": 1");
        }};
    for (const auto& damage : damages) {
        // The folder is emptied for each kind of damage, so a .bad file from the kind before
        // cannot satisfy this one.
        fs::remove_all(Folders::Data());
        for (const auto& [file, text] : sound) Files::Write(file, damage(text));
        test::EarlierRun(VisitTheTown);
        for (const auto& [file, text] : sound) {
            // A file without numbers passes through the last kind of damage unchanged, and a sound
            // file is not set aside.
            if (damage(text) == text) continue;
            EXPECT_EQ(Files::Read(file.string() + ".bad"), damage(text)) << file;
        }
    }
}

TEST(Saves, IdsOutOfRangeAreSkipped) {
    test::EarlierRun(VisitTheTown);
    const Saves sound = ReadSaves();
    for (const std::string id : {"9999", "-7"}) {
        // The first group holds the key, the colon and the blank after it, so only the number is
        // replaced. The space after $1 keeps the id's digits from being read as part of the
        // group's number, as $19999 would be; JSON does not mind the second blank.
        const std::regex ids(R"re(("(Type|Index|IndexRoom|FloorIndex|WallIndex|BoughtType|_gender)": )-?\d+)re");
        for (const auto& [file, text] : sound) Files::Write(file, std::regex_replace(text, ids, "$1 " + id));
        test::EarlierRun(VisitTheTown);
    }
}

TEST(Saves, WithNowhereToWriteTheGamePlaysSaysSoAndDestroysNothing) {
    test::EarlierRun(VisitTheTown);
    const Saves before = ReadSaves();
    const std::function<void()> mishaps[] = {[] {  // A full disk.
                                                 const rlimit noRoom{0, 0};
                                                 // Writing past the size limit raises SIGXFSZ, which
                                                 // by default ends the process. Ignored, it lets the
                                                 // write fail with an error that the game can handle.
                                                 std::signal(SIGXFSZ, SIG_IGN);
                                                 setrlimit(RLIMIT_FSIZE, &noRoom);
                                             },
                                             [] {  // A read-only folder.
                                                 // Without write permission on the folder no file in
                                                 // it can be created, renamed or removed, though
                                                 // those already there can still be read.
                                                 fs::permissions(Folders::Data(),
                                                                 fs::perms::owner_read | fs::perms::owner_exec);
                                                 GiveUpRootsPowers();
                                             }};
    for (const auto& mishap : mishaps) {
        test::EarlierRun([&] {
            mishap();
            const test::LogCapture log;
            VisitTheTown();
            EXPECT_GT(log.Count("PlayerProgress"), 0);
            EXPECT_EQ(log.Faults(), 0);
        });
        // Permissions belong to the folder and outlast the run, so they are given back before the
        // saves are read.
        fs::permissions(Folders::Data(), fs::perms::owner_all);
        EXPECT_EQ(ReadSaves(), before);
    }
}

// And since the file cannot be saved, neither can the others saved with it: coins spent on a bed are not lost.
TEST(Saves, AFileThatCannotBeOpenedIsLeftAsItIsAndNotSavedOver) {
    test::EarlierRun(VisitTheTown);
    for (const auto& [file, ignored] : ReadSaves()) {
        // Read anew for each file, because the rounds before may have saved the settings.
        const Saves before = ReadSaves();
        fs::permissions(file, fs::perms::none);
        test::EarlierRun([&] {
            GiveUpRootsPowers();
            const test::LogCapture log;
            VisitTheTown();
            Spend(4321);
            // Several scenes and a save go by, yet the locked file is reported just once.
            EXPECT_EQ(log.Count("cannot be opened"), 1) << file;
            EXPECT_GE(log.Count("so none of them is written"), 1) << file;
            EXPECT_EQ(log.Faults(), 0);
        });
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(Files::Exists(file.string() + ".bad")) << file;
        // Only the settings are saved on their own, when they can be.
        Saves after = ReadSaves();
        // The settings are compared only when they were the locked file; otherwise the visit may
        // rightly have changed them.
        if (file.filename() != "settings.json") after.erase(Folders::Data() / "settings.json");
        for (const auto& [kept, text] : after)
            EXPECT_EQ(text, before.at(kept)) << file << " made " << kept << " change";
        EXPECT_FALSE(IsSpentAtTheNextStart(4321)) << file;
    }
}

// Whatever stands in the data folder where a file of the game's should be, the game starts, says what it found, and
// leaves it as it is; then a purchase is saved whole, or, where a file of it is out of reach, not at all.
TEST(Saves, WhatCannotBeAFileOfTheGamesStopsNeitherTheStartNorAWholeSave) {
    test::EarlierRun(VisitTheTown);
    const Saves sound = ReadSaves();
    const auto huge = [](const fs::path& file) {
        Files::Write(file, "{}");
        // One byte over the limit is enough to be refused. The file is lengthened with zeroes, so
        // nothing that large has to be written out.
        fs::resize_file(file, Files::kLargestRead + 1);
    };
    const auto pipe = [](const fs::path& file) {
        // mkfifo fails if the name is taken, so the sound file goes first. Opening a pipe to read
        // waits until somebody writes, which is how a careless start would hang.
        fs::remove(file);
        mkfifo(file.c_str(), 0600);
    };
    // The folder is given one inside it, so a plain remove fails on it.
    const auto folder = [](const fs::path& file) { fs::create_directories(file / "inside"); };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        // True where the planted thing is no part of the save itself, which holds for the journal
        // and the analytics.
        bool isSaved;
    };
    const Case cases[] = {{"settings.json", huge, false},  {"PlayerProgress.json", huge, false},
                          {"saving.journal", huge, true},  {"PurchasesProgress.json", pipe, false},
                          {"analytics.jsonl", pipe, true}, {"saving.journal", folder, true},
                          {"saving.journal", pipe, true}};
    for (const Case& odd : cases) {
        fs::remove_all(Folders::Data());
        for (const auto& [file, text] : sound) Files::Write(file, text);
        const fs::path planted = Folders::Data() / odd.name;
        odd.plant(planted);
        // Asks for the type without opening the thing, which for a pipe could wait for ever.
        const fs::file_type type = fs::symlink_status(planted).type();
        test::EarlierRun([&] {
            alarm(120);  // A start that hangs fails.
            const test::LogCapture log;
            VisitTheTown();
            Spend(4321);
            EXPECT_GE(log.Count(std::string(odd.name) + " cannot be opened"), 1) << odd.name;
            EXPECT_EQ(log.Faults(), 0) << odd.name;
        });
        // A journal is moved aside to .bad so that a new one can take its name; the others stay
        // where they stood.
        const fs::path left = planted.string() + (planted.extension() == ".journal" ? ".bad" : "");
        EXPECT_EQ(fs::symlink_status(left).type(), type) << odd.name;
        if (type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(left), Files::kLargestRead + 1) << odd.name;
        }
        EXPECT_EQ(IsSpentAtTheNextStart(4321), odd.isSaved) << odd.name;
        if (odd.isSaved) continue;
        for (const auto& [file, text] : sound) {
            // The planted file no longer holds the sound text, and the settings are saved apart
            // from the rest.
            if (file != planted && file.filename() != "settings.json") {
                EXPECT_EQ(Files::Read(file), text) << odd.name;
            }
        }
    }
}

TEST(Saves, AJournalThatCannotBeOpenedStopsNoSave) {
    test::EarlierRun(VisitTheTown);
    const Saves before = ReadSaves();
    const fs::path journal = Folders::Data() / "saving.journal";
    // This journal names a file as though a save had been cut short, but the game cannot read it.
    // Unlike a locked progress file, it must not hold up later saves.
    ASSERT_TRUE(Files::Write(journal, "PlayerProgress.json\n"));
    fs::permissions(journal, fs::perms::none);
    test::EarlierRun([&] {
        GiveUpRootsPowers();
        const test::LogCapture log;
        VisitTheTown();
        EXPECT_EQ(log.Count("cannot be opened"), 1);
        EXPECT_EQ(log.Faults(), 0);
    });
    EXPECT_FALSE(Files::Exists(journal));
    EXPECT_NE(ReadSaves(), before);
}

// Once the journal is in place the save is made, and a rename that fails after it leaves the journal, so that the next
// start puts in place what the failure left half done.
TEST(Saves, ARenameThatFailsHalfwayThroughASaveIsFinishedAtTheNextStart) {
    test::EarlierRun(VisitTheTown);
    const fs::path journal = Folders::Data() / "saving.journal";
    // Declared out here because one callback builds the driver and the other spends while it is
    // still running.
    std::unique_ptr<test::PlayDriver> play;
    // The first replacement is the journal's, the second the purse's, the third the purchases'.
    test::FailAtReplacement(
        3,
        [&] {
            play = std::make_unique<test::PlayDriver>();
            play->Start();
        },
        [&] {
            const test::LogCapture log;
            Spend(4321);
            EXPECT_EQ(log.Count("is kept, so that the save it names is finished later"), 1);
        });
    EXPECT_TRUE(Files::Exists(journal));
    // The purse was already replaced when the third replacement failed, so the new purchases wait
    // in their .tmp file.
    EXPECT_TRUE(Files::Exists(Folders::Data() / "PurchasesProgress.json.tmp"));
    EXPECT_TRUE(IsSpentAtTheNextStart(4321));
    // The purse had its new number before this start, so it is the vanished journal and .tmp files
    // that show the save was finished.
    EXPECT_FALSE(Files::Exists(journal));
    for (const auto& entry : fs::directory_iterator(Folders::Data()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST(Saves, QuittingWhileADollIsBeingMadeAddsNoDoll) {
    test::EarlierRun(VisitTheTown);
    const auto file = Folders::Data() / "CharactersProgress.json";
    // The whole text is compared, so a half-made doll would show up wherever in the file it was
    // put.
    const std::string before = Files::Read(file).value();
    for (const char* scene : {"AvatarBuilder", "CharacterSelect"}) {
        test::EarlierRun([&] {
            test::PlayDriver play;
            play.Start(scene);
            play.SwitchAway();
        });
        EXPECT_EQ(Files::Read(file), before) << scene;
    }
}
