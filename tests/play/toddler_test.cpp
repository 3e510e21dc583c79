// Random hands in every scene. This is the short round; scripts/monkey sets the variables for the long one.

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/localization/localization_manager.h"
#include "tests/support/play_driver.h"
#include "tests/support/town.h"

namespace {

int Setting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}

class Toddler : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Toddler, BreaksNothingAndIsNeverShutIn) {
    const int seed = Setting("TIBLO_MONKEY_SEED", 1);
    test::PlayDriver play({.seed = static_cast<std::uint32_t>(seed)});
    // Odd seeds play in Russian after the tutorial, even ones in English from the very first start.
    if (seed % 2 == 1) test::SkipTutorial();
    play.Start();
    if (seed % 2 == 1) LocalizationManager::SetLanguage(Languages::Language::Russian);

    // The way out is soon found, so the toddler is put back again and again.
    constexpr int kVisitSeconds = 15;
    for (int left = Setting("TIBLO_MONKEY_SECONDS", 30); left > 0; left -= kVisitSeconds) {
        if (play.Scene() != GetParam()) play.Enter(GetParam());
        play.Monkey(kVisitSeconds);
        play.Await("a way on", [&] { return play.CanTouchSomething(); });
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, Toddler, testing::ValuesIn(test::PlayableScenes()),
                         [](const auto& info) { return info.param; });
