// One seed and one script give one run: the whole printed log is the same every time, whatever the clock says and in
// whatever order a folder lists its files.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "tests/play/steps/tutorial_steps.h"
#include "tests/support/earlier_run.h"
#include "tests/support/program_folder.h"
#include "tests/support/shell.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

void Empty(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

/// The line where two logs part, to show beside a failure.
std::string FirstDifference(const std::string& one, const std::string& other) {
    std::istringstream ones(one), others(other);
    std::string mine, theirs;
    for (int number = 1;; ++number) {
        const bool hasMine = static_cast<bool>(std::getline(ones, mine));
        const bool hasTheirs = static_cast<bool>(std::getline(others, theirs));
        if (!hasMine && !hasTheirs) return "no line differs";
        if (hasMine != hasTheirs || mine != theirs) {
            return fmt::format("line {}:\n  {}\n  {}", number, hasMine ? mine : "(the end)",
                               hasTheirs ? theirs : "(the end)");
        }
    }
}

#define EXPECT_SAME_LOG(one, other) EXPECT_TRUE((one) == (other)) << FirstDifference(one, other)

/// Copies a folder with its entries made in name order, or in the reverse; a folder of a file system that keeps them
/// in the order they were made then lists them so.
void CopyInOrder(const fs::path& from, const fs::path& to, bool reversed) {
    std::vector<fs::path> entries(fs::recursive_directory_iterator(from), {});
    std::ranges::sort(entries);
    if (reversed) std::ranges::reverse(entries);
    for (const fs::path& entry : entries) {
        const fs::path copy = to / entry.lexically_relative(from);
        fs::create_directories(fs::is_directory(entry) ? copy : copy.parent_path());
        if (!fs::is_directory(entry)) fs::copy_file(entry, copy);
    }
}

std::vector<fs::path> Listing(const fs::path& folder) {
    return {fs::directory_iterator(folder), {}};
}

fs::path NewFolder(const fs::path& within) {
    std::string name = (within / "tiblo-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + within.string());
    return name;
}

/// The game as it would be installed: the player with its content and art beside it. These lie in a folder of memory,
/// where entries are listed as they were made; the player stays where it is, linked.
class Installation {
public:
    Installation()
        : _root(NewFolder(fs::temp_directory_path())),
          _memory(NewFolder(fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path())) {
        fs::create_directories(_root / "bin");
        std::error_code elsewhere;
        fs::create_hard_link(test::ProgramFolder() / "tiblo-play", Program(), elsewhere);
        if (elsewhere) fs::copy_file(test::ProgramFolder() / "tiblo-play", Program());
        fs::create_directory_symlink(_memory, _root / "share");
    }
    ~Installation() {
        fs::remove_all(_root);
        fs::remove_all(_memory);
    }

    void Lay(bool reversed) {
        Empty(_memory);
        CopyInOrder(Content::SourceFolder(), _memory / "tiblo/content", reversed);
        CopyInOrder(Content::BakedFolder(), _memory / "tiblo/baked", reversed);
    }
    fs::path Program() const { return _root / "bin/tiblo-play"; }
    fs::path Places() const { return _memory / "tiblo/content"; }
    fs::path Data() const { return _memory / "data"; }

private:
    fs::path _root;
    fs::path _memory;
};

/// A seeded toddler round in the main menu and wherever it leads, from the data that a round before it left. Every
/// round keeps its data in the same folder, as a path may be printed.
class ToddlerRound {
public:
    ToddlerRound(const fs::path& program, const fs::path& data) : _program(program), _data(data) {
        Files::Write(_script, "start\nmonkey 30\nquit\n");
        Play("");
        Empty(_saved);
        CopyInOrder(_data, _saved, false);
    }

    /// All that the round printed. `environment` is put before the command.
    std::string Play(const std::string& environment, bool reversedData = false) const {
        Empty(_data);
        if (fs::exists(_saved)) {
            fs::remove_all(_data);
            CopyInOrder(_saved, _data, reversedData);
        }
        const auto run = test::Shell(fmt::format("{} '{}' --seed 7 --data '{}' '{}'", environment, _program.string(),
                                                 _data.string(), _script.string()));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

private:
    fs::path _program;
    fs::path _data;
    fs::path _script = Folders::Data().parent_path() / "toddler";
    fs::path _saved = Folders::Data().parent_path() / "saved";
};

class OneRun : public test::TutorialSteps {
protected:
    /// Plays in a process of its own from an empty data folder, and returns all that it logged, heard and entered, as
    /// the play program prints it.
    std::string Transcript(const std::function<void()>& steps) {
        const fs::path file = Folders::Data().parent_path() / "transcript";
        Empty(Folders::Data());
        test::EarlierRun([&] {
            std::string lines;
            Log::AddListener([&lines](LogLevel level, std::string_view message) {
                lines += fmt::format("{} {}\n", static_cast<int>(level), message);
            });
            Audio::soundStarted += [&lines](const AudioClip& clip) {
                lines += fmt::format("[{:.2f}] sound {}\n", Time::UnscaledNow(), clip.Name());
            };
            SceneManager::sceneLoaded += [&lines](Scene& scene, LoadSceneMode) {
                lines += fmt::format("[{:.2f}] scene {}\n", Time::UnscaledNow(), scene.Name());
            };
            steps();
            Application::Shutdown();
            Files::Write(file, lines);
        });
        return Files::Read(file).value_or("");
    }
};

TEST_F(OneRun, TheFirstRunAndASeededToddlerPrintTheSameLogEveryTime) {
    const auto tutorial = [this] {
        Launch();
        PlayToTheEnd();
    };
    const std::string firstRun = Transcript(tutorial);
    EXPECT_GT(std::ranges::count(firstRun, '\n'), 500);
    EXPECT_SAME_LOG(firstRun, Transcript(tutorial));

    const ToddlerRound toddler(test::ProgramFolder() / "tiblo-play", Folders::Data().parent_path() / "run");
    const std::string round = toddler.Play("");
    EXPECT_GT(std::ranges::count(round, '\n'), 50);
    EXPECT_SAME_LOG(round, toddler.Play(""));
}

TEST(OneRunWhatever, TheClockAndTheOrderOfFilesInAFolderChangeNothingInTheLog) {
    Installation installed;
    installed.Lay(false);
    const auto inNameOrder = Listing(installed.Places());
    const ToddlerRound toddler(installed.Program(), installed.Data());
    const std::string round = toddler.Play("");

    // Ten years on, at the other end of the world, with every clock at a tenth of its speed.
    const std::string clock = fmt::format(
        "LD_PRELOAD='{}' TIBLO_CLOCK_SHIFT=315360000 TIBLO_CLOCK_RATE=0.1 TZ=UTC-14 "
        "ASAN_OPTIONS=${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}verify_asan_link_order=0",
        (test::ProgramFolder() / "libshifted-clock.so").string());
    EXPECT_SAME_LOG(round, toddler.Play(clock));

    installed.Lay(true);
    ASSERT_NE(Listing(installed.Places()), inNameOrder) << "this file system lists a folder in an order of its own";
    EXPECT_SAME_LOG(round, toddler.Play("", true));
}

}  // namespace
