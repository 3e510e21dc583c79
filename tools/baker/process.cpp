/*
 * Starts a program found through PATH with no input, waits for it to end and hands back its log,
 * which holds what it wrote to both output and error.
 */
#include "tools/baker/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "tools/baker/job.h"

namespace baker {

std::string RunProgram(std::vector<std::string> command, const fs::path& log) {
    std::vector<char*> arguments;
    // These point into `command`, which must stay unchanged until the program has started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the opening of the log, since it copies the descriptor as it then stands.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + command[0] + "; is it installed?");

    int status = 0;
    // A non-zero status covers both an exit code other than 0 and death by a signal.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string output = ReadFile(log);
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output);
    return output;
}

}  // namespace baker
