/*
 * Finds the running program through Linux's /proc, whatever the working directory.
 */
#include "tests/support/program_folder.h"

namespace test {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace test
