/*
 * Checks that the game's saved progress survives being killed at a file replacement.
 * `KillAtEveryReplacement` restores the data folder, has `PlayKilledAt` play in a child with
 * strace attached, and then has `Look` start the game again in another child and send back a
 * description. Strace is attached only between `ready` and `act`, so replacements made by `ready`
 * are not counted. The processes keep in step through pipes, and the descriptions are compared at
 * the end with those from before and after the act.
 */
#include "tests/support/kill_sweep.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "engine/assets/node.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"

namespace fs = std::filesystem;
using engine::Folders;

namespace test {
namespace {

/// Without a closing slash, so that a name can be added to it.
fs::path DataFolder() {
    // "/tmp/x/" has no file name and becomes "/tmp/x". Adding "-seed" then names a folder beside
    // it and not one inside it.
    const fs::path folder = Folders::Data().lexically_normal();
    return folder.has_filename() ? folder : folder.parent_path();
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    // Emptied first, or files left by the previous round would mix with the copy.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

void Run(const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
}

/// Starts the game on the data folder in a process of its own, and brings back its description.
std::string Look(const std::function<std::string()>& look) {
    int pipeEnds[2] = {};
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ForkChild();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string seen;
        Run([&] { seen = look(); });
        // A pipe may take only part of a long text at once, so the rest is sent in further rounds.
        for (std::size_t sent = 0; sent < seen.size();) {
            const ssize_t part = write(pipeEnds[1], seen.data() + sent, seen.size() - sent);
            if (part <= 0) break;
            sent += static_cast<std::size_t>(part);
        }
        EndChild();
    }
    // While the parent held its own writing end, the reading below would never come to an end.
    close(pipeEnds[1]);
    std::string seen;
    char buffer[4096];
    // Read before waiting for the child: a description longer than the pipe holds would leave the
    // child stuck in its write and the parent stuck in its wait.
    for (ssize_t part; (part = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) seen.append(buffer, part);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the restart failed";
    return seen;
}

/// Whether the game was killed; `ready` is where the data folder is copied to once `ready` has played.
bool PlayKilledAt(int replacement, const std::function<void()>& ready, const std::function<void()>& act,
                  const fs::path& readyFolder, const std::string& fault = "signal=KILL") {
    // `up` brings the game's word that it is ready, `down` takes the word to go on, and `traced`
    // carries what strace prints to its error output.
    int up[2] = {}, down[2] = {}, traced[2] = {};
    if (pipe(up) != 0 || pipe(down) != 0 || pipe(traced) != 0) {
        ADD_FAILURE() << "no pipes";
        return false;
    }
    const pid_t game = ForkChild();
    if (game == 0) {
        close(up[0]);
        close(down[1]);
        Run(ready);
        // Where only a parent may trace its children, strace is the game's brother.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        char go = 0;
        // The game stands still here while the parent copies the folder and attaches strace. If
        // either end of the exchange fails, it ends without playing `act`.
        if (write(up[1], "r", 1) != 1 || read(down[0], &go, 1) != 1) EndChild();
        Run(act);
        EndChild();
    }
    close(up[1]);
    close(down[0]);
    char sign = 0;
    const bool isReady = read(up[0], &sign, 1) == 1;
    close(up[0]);
    // Copied while the game waits, so the copy has all that `ready` stored and nothing of `act`.
    if (isReady && !readyFolder.empty()) CopyFolder(DataFolder(), readyFolder);

    pid_t tracer = -1;
    if (isReady) {
        const std::string pid = std::to_string(game);
        // For replacement 3 with the default fault this ends in "signal=KILL:when=3", which lets
        // two renames pass and kills the game at the third.
        const std::string inject = fmt::format("inject=rename,renameat,renameat2:{}:when={}", fault, replacement);
        tracer = fork();
        if (tracer == 0) {
            dup2(traced[1], STDERR_FILENO);
            execlp("strace", "strace", "-f", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                   inject.c_str(), "-p", pid.c_str(), nullptr);
            std::_Exit(127);
        }
    }
    close(traced[1]);
    // strace says when it holds the game, and from then on every replacement is counted.
    std::string said;
    char buffer[512];
    const std::string attached = fmt::format("Process {} attached", game);
    // The message may arrive in pieces, so it is looked for in all the text read so far.
    while (isReady && said.find(attached) == std::string::npos) {
        const ssize_t part = read(traced[0], buffer, sizeof buffer);
        if (part <= 0) break;
        said.append(buffer, part);
    }
    const bool isHeld = said.find(attached) != std::string::npos;
    EXPECT_TRUE(!isReady || isHeld) << "strace did not take hold of the game: " << said;
    // A game that strace does not hold would play `act` uncounted, so it is killed instead of
    // being told to go on.
    if (!isHeld || write(down[1], "g", 1) != 1) kill(game, SIGKILL);
    close(down[1]);
    int status = 0;
    waitpid(game, &status, 0);
    // Strace ends once the game has gone. Its pipe is closed only after that, so that its last
    // messages still have a reader.
    if (tracer > 0) waitpid(tracer, nullptr, 0);
    close(traced[0]);
    EXPECT_TRUE(isReady) << "the game did not get ready";
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) << "the act failed";
    // The kill sent from here does not count as one at a replacement, hence the second condition.
    return killed && isHeld;
}

// Looks only at the .json files directly in the data folder, and a file counts as whole when it
// parses.
bool AreFilesWhole() {
    for (const auto& entry : fs::directory_iterator(Folders::Data())) {
        if (entry.path().extension() != ".json") continue;
        try {
            engine::Node::ParseJson(engine::Files::Read(entry.path()).value_or(""));
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string LookAtTheTown() {
    PlayDriver play;
    play.Start();
    const Progress& progress = GetService<IPersistentProgressService>()->Progress();
    const std::string town = fmt::format("{} coins, tutorial at {} {}\n{}\n{}\n{}\n", progress.Player.CoinsBank.Coins(),
                                         engine::Prefs::GetInt(TutorialKeys::kStep, -1),
                                         TutorialKeys::IsComplete() ? "done" : "", engine::ToJson(progress.Purchases),
                                         engine::ToJson(progress.Interior), engine::ToJson(progress.Characters));
    // A new piece of furniture is named at random.
    return std::regex_replace(town, std::regex(R"("UniqueId":"[0-9a-f-]{36}")"), R"("UniqueId":"new")");
}

void FailAtReplacement(int replacement, const std::function<void()>& ready, const std::function<void()>& act) {
    // The renaming call returns an I/O error and the game plays on, so `act` is expected to end
    // normally. The empty path means that no copy is taken.
    PlayKilledAt(replacement, ready, act, {}, "error=EIO");
}

KillSweep KillAtEveryReplacement(const std::function<void()>& ready, const std::function<void()>& act,
                                 const std::function<std::string()>& look) {
    const fs::path data = DataFolder();
    const fs::path seed = data.string() + "-seed", readied = data.string() + "-ready";
    // Copying a folder that does not exist would throw, and a fresh test may have none yet.
    fs::create_directories(data);
    CopyFolder(data, seed);

    KillSweep sweep;
    std::vector<std::pair<int, std::string>> seen;
    // A bound for an act that never stops replacing files, which would otherwise keep the loop
    // going for good.
    constexpr int kMostReplacements = 60;
    for (int replacement = 1;; ++replacement) {
        if (replacement > kMostReplacements) {
            ADD_FAILURE() << "the act goes on replacing files";
            break;
        }
        // The last round and the look after it have both changed the folder, so each round starts
        // from the seed again.
        CopyFolder(seed, data);
        // An act with three replacements is killed in rounds 1 to 3 and gets to its end in round
        // 4, which ends the loop. Only the first round keeps a copy of the readied folder.
        if (!PlayKilledAt(replacement, ready, act, replacement == 1 ? readied : fs::path())) break;
        ++sweep.kills;
        if (AreFilesWhole()) ++sweep.whole;
        seen.emplace_back(replacement, Look(look));
        if (testing::Test::HasFatalFailure()) break;
    }
    // This look must come before the readied folder is copied back, because the data folder still
    // holds what the uninterrupted act left.
    const std::string after = Look(look);
    CopyFolder(readied, data);
    const std::string before = Look(look);
    // If both were the same, the comparisons below could not tell a kept act from a lost one.
    EXPECT_NE(before, after) << "the act changed nothing that the game keeps";

    std::string lostAt;
    for (const auto& [replacement, found] : seen) {
        // Either complete state is accepted. A mixture, or anything older than `before`, counts as
        // lost progress.
        if (found == before || found == after) continue;
        ++sweep.lost;
        lostAt += fmt::format(" {}", replacement);
        ADD_FAILURE() << "killed at file replacement " << replacement << ", the game found\n"
                      << found << "\ninstead of what it found before\n"
                      << before << "\nor after\n"
                      << after;
    }
    fmt::print("{} kills, one at each file replacement: every file whole after {}; progress lost after {}{}\n",
               sweep.kills, sweep.whole, sweep.lost, lostAt.empty() ? "" : " (at" + lostAt + ")");
    fs::remove_all(seed);
    fs::remove_all(readied);
    return sweep;
}

}  // namespace test
