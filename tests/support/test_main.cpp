// CTest runs each test in a process of its own, so nothing here is ever reset.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "tests/support/scene_test.h"

namespace {

/// Ends the run inside the test, so that a fault on the way out counts against it.
class ShutDownAfterTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::Application::Shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ShutDownAfterTest);

    std::string home = (std::filesystem::temp_directory_path() / "tiblo-test-XXXXXX").string();
    if (!mkdtemp(home.data())) return EXIT_FAILURE;
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    // That cache is new each time, so compiled shaders would only be written to it, by a thread of their own. That
    // thread ends as the process exits, just before the leak check stops every thread, which it once crashed.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);

    engine::Random::Seed(1);
    engine::Log::AddListener([](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Fault && !test::LogCapture::IsActive()) ADD_FAILURE() << message;
    });

    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
