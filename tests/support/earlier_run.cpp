/*
 * Runs part of a test in a forked child and passes its outcome back as an exit code, which the
 * parent waits for and turns into a failure of its own.
 */
#include "tests/support/earlier_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/scene/application.h"

namespace test {

namespace {

int Failures() {
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result->total_part_count(); ++part) failures += result->GetTestPartResult(part).failed();
    return failures;
}

// Failures that the parent had before the fork are copied into the child, so they must be
// subtracted there.
int& FailuresAtFork() {
    static int failures = 0;
    return failures;
}

}  // namespace

pid_t ForkChild() {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    FailuresAtFork() = Failures();
    return fork();
}

void EndChild() {
    std::fflush(nullptr);
    // `_Exit` runs no exit handlers or static destructors, so the child does not go on as a second
    // test program.
    std::_Exit(Failures() > FailuresAtFork() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void EarlierRun(const std::function<void()>& play, Ending ending) {
    const pid_t child = ForkChild();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            play();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        if (ending == Ending::Quit) engine::Application::Shutdown();
        EndChild();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the earlier run failed";
}

}  // namespace test
