#pragma once

#include <string>

namespace test {

struct ShellResult {
    int exitCode = -1;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a command line in the build folder, where the game's programs are.
ShellResult Shell(const std::string& command);

}  // namespace test
