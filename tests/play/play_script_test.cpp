/*
 * Runs the tiblo-play program through the shell, once for each row of a table of options and
 * scripts, and checks its exit code and a piece of its output. A row passes with 0 when the script
 * went well, 1 when a step of it failed and 2 when the options were wrong.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/storage/files.h"
#include "tests/support/program_folder.h"

namespace {

TEST(TibloPlay, ItsExitCodeTellsHowTheScriptWent) {
    struct Case {
        const char* options;
        const char* script;
        int code;
        const char* output;
    };
    // The ":2:" in the expected text is the line of the script that failed.
    const Case cases[] = {
        {"--size 800x600", "start  # boots\nmonkey 2\nkill\nnonsense", 0, "scene MainMenu"},
        {"", "start\ntap \"No Such Thing\"", 1, ":2: there is no active object No Such Thing"},
        {"", "start Atlantis", 1, "there is no scene Atlantis"},
        // No hand on the title screen: the child who only follows it never gets in.
        {"", "start\nfollow 3", 1, "first run stuck in MainMenu after 3 s\nlongest wait: "},
        {"", "wait 1", 1, "before all else"},
        {"", "drag 1,1", 1, "usage: drag T T [SECONDS]"},
        {"--size 800x600", "start\ntap 900,10", 1, ":2: 900,10 is off the 800x600 screen"},
        {"--size 600x1000", "start\ntap 300,100", 1, ":2: 300,100 is on a bar beside the picture"},
        {"--size big", "", 2, "Usage"},
    };
    const auto script = engine::Folders::Data() / "script", output = engine::Folders::Data() / "output";
    for (const Case& run : cases) {
        ASSERT_TRUE(engine::Files::Write(script, run.script));
        // The script goes in by standard input, and both output streams land in one file.
        const std::string command =
            fmt::format("'{}' {} - <'{}' >'{}' 2>&1", (test::ProgramFolder() / "tiblo-play").string(), run.options,
                        script.string(), output.string());
        // std::system returns a wait status, from which WEXITSTATUS takes the exit code.
        const int status = std::system(command.c_str());
        const std::string printed = engine::Files::Read(output).value_or("");
        EXPECT_EQ(WEXITSTATUS(status), run.code) << printed;
        EXPECT_NE(printed.find(run.output), std::string::npos) << printed;
    }
}

}  // namespace
