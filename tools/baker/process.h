#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// Runs a program, without a shell, and returns what it printed (kept in `log`). Throws that text if it fails.
std::string RunProgram(std::vector<std::string> command, const std::filesystem::path& log);

}  // namespace baker
