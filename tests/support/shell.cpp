/*
 * Runs a command through popen and gathers its output and exit code.
 */
#include "tests/support/shell.h"

#include <sys/wait.h>

#include <cstdio>

#include "tests/support/program_folder.h"

namespace test {

ShellResult Shell(const std::string& command) {
    ShellResult result;
    // The parentheses make `2>&1` cover the whole command, not just its last part.
    FILE* pipe = popen(("cd '" + ProgramFolder().string() + "' && (" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return result;
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(letter);
    const int status = pclose(pipe);
    // After a death by signal, the code stays -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace test
