#pragma once

#include <filesystem>

namespace test {

/// The build folder, where `tiblo`, `tiblo-play` and `tiblo-bake` lie beside the running program.
std::filesystem::path ProgramFolder();

}  // namespace test
