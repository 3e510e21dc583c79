/*
 * Turns the command line into play options, feeds a script line by line to a PlayScript, and ends
 * the process with 0 for success, 1 for a failed run or 2 for bad arguments. `main` owns the data
 * folder and the input, while `Play` owns the driver, so the driver is gone before a throw-away
 * folder is removed.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"
#include "tests/support/play_script.h"

namespace {

using Next = test::PlayScript::Next;

constexpr int kBadCommandLine = 2;
constexpr int kSmallestSide = 100, kLargestSide = 8192;

// The trailing `%c` must find nothing: 1280x720 fills two fields and passes, 1280x720p fills three
// and is refused. Five characters at most per number keep a long one from overflowing an int. The
// options may be written even when the answer is false.
bool ReadSize(const std::string& text, test::PlayOptions& options) {
    char extra = 0;
    return std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2 &&
           std::min(options.width, options.height) >= kSmallestSide &&
           std::max(options.width, options.height) <= kLargestSide;
}

void ReportSoundsAndScenes() {
    using namespace engine;
    Audio::soundStarted +=
        [](const AudioClip& clip) { fmt::print("[{:.2f}] sound {}\n", Time::UnscaledNow(), clip.Name()); };
    SceneManager::sceneLoaded +=
        [](Scene& scene, LoadSceneMode) { fmt::print("[{:.2f}] scene {}\n", Time::UnscaledNow(), scene.Name()); };
}

/// True when every line was done and nothing went wrong on the way.
bool Play(std::istream& lines, const std::string& name, const test::PlayOptions& options) {
    test::PlayDriver driver(options);
    test::PlayScript script(driver);
    ReportSoundsAndScenes();
    Next next = Next::GoOn;
    bool hasFailed = false;
    int number = 0;
    try {
        for (std::string line; next == Next::GoOn && std::getline(lines, line);) {
            ++number;
            next = script.Run(line);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}:{}: {}\n", name, number, failure.what());
        hasFailed = true;
    }
    // A line that throws leaves `next` at GoOn, so the driver still quits after a failure, as it
    // does at the end of the input. Only `kill` skips this.
    if (next != Next::Kill) driver.Quit();
    // Read after Quit, so that faults counted while quitting also fail the run.
    if (driver.Faults() > 0) fmt::print(stderr, "faults or missing content: {}\n", driver.Faults());
    return !hasFailed && driver.Faults() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    test::PlayOptions options;
    std::string dataFolder, scriptName;
    CLI::App commandLine{"Plays Tiblo's Town from a script, without a window.", "tiblo-play"};
    commandLine.add_option("--data", dataFolder, "Keep settings and progress here, not in a throw-away folder")
        ->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
    commandLine
        .add_option(
            "--size", [&](const CLI::results_t& text) { return ReadSize(text.front(), options); },
            "The size of the screen")
        ->type_name("WxH");
    commandLine.add_option("script", scriptName, "A file of commands, or - for the standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    commandLine.failure_message(CLI::FailureMessage::help);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too, as a ParseError whose exit code is 0.
        return commandLine.exit(error) == 0 ? 0 : kBadCommandLine;
    }

    const bool isThrowAway = dataFolder.empty();
    if (isThrowAway) {
        dataFolder = (std::filesystem::temp_directory_path() / "tiblo-play-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in place, so `dataFolder` then holds the
        // real path.
        if (!mkdtemp(dataFolder.data())) {
            fmt::print(stderr, "Cannot make a temporary folder.\n");
            return EXIT_FAILURE;
        }
    }
    options.dataFolder = dataFolder;

    // Keeps its lines in order with the log's.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::ifstream file;
    if (scriptName != "-") file.open(scriptName);
    const int result = Play(scriptName == "-" ? std::cin : file, scriptName, options) ? EXIT_SUCCESS : EXIT_FAILURE;

    std::error_code ignored;
    if (isThrowAway) std::filesystem::remove_all(dataFolder, ignored);
    // After `kill`, not even a destructor may get the chance to save.
    std::fflush(nullptr);
    // _Exit need not flush the C streams, hence the flush just before it.
    std::_Exit(result);
}
