#pragma once

#include <functional>

namespace test {

enum class Ending { Quit, Kill };

/// Plays an earlier run of the game in a process of its own, on this test's data folder, so that the test can go on to
/// see what a restart finds. Call it before touching the engine. Its failures fail the test.
void EarlierRun(const std::function<void()>& play, Ending ending = Ending::Quit);

}  // namespace test
