#pragma once

#include <sys/types.h>

#include <functional>

namespace test {

enum class Ending { Quit, Kill };

/// Plays an earlier run of the game in a process of its own, on this test's data folder, so that the test can go on to
/// see what a restart finds. Call it before touching the engine. Its failures fail the test.
void EarlierRun(const std::function<void()>& play, Ending ending = Ending::Quit);

/// Forks a child of the test whose exit code, given by `EndChild`, tells of its own failures and not of its parent's.
pid_t ForkChild();
[[noreturn]] void EndChild();

}  // namespace test
