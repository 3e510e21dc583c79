#include "tests/support/earlier_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/scene/application.h"

namespace test {

void EarlierRun(const std::function<void()>& play, Ending ending) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            play();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        if (ending == Ending::Quit) engine::Application::Shutdown();
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the earlier run failed";
}

}  // namespace test
