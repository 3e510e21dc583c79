#pragma once

#include <functional>
#include <string>

namespace test {

/// What a kill sweep found.
struct KillSweep {
    int kills = 0;
    /// Kills after which every stored file could be read.
    int whole = 0;
    /// Kills after which the restarted game found neither the town as it was before the act nor as it was after.
    int lost = 0;
};

/// Starts the game and describes what it keeps of the child's town: the purse, the purchases, the furniture, the dolls
/// and the tutorial's step.
std::string LookAtTheTown();

/// Plays `ready` and then `act` again and again, each time from this test's data folder as it is now, and kills the
/// game at the Nth file replacement of `act`, for N = 1, 2... until `act` gets to its end. After every kill the game is
/// started again, and `look` describes what it finds; that must be what it finds when started after `ready` or after
/// the whole of `act`. Call it before touching the engine. Its failures fail the test, and the figures are printed.
KillSweep KillAtEveryReplacement(const std::function<void()>& ready, const std::function<void()>& act,
                                 const std::function<std::string()>& look = LookAtTheTown);

/// Plays `ready` and then `act` in a process of its own, on this test's data folder, with the Nth file replacement of
/// `act` failing as on a faulty disk. Call it before touching the engine. Its failures fail the test.
void FailAtReplacement(int replacement, const std::function<void()>& ready, const std::function<void()>& act);

}  // namespace test
