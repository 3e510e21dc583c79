#include <gtest/gtest.h>

#include <set>

#include "engine/assets/resources.h"
#include "game/flow/scenes/scenes.h"
#include "tests/support/scene_test.h"

TEST(Content, AllOfItLoads) {
    const test::LogCapture expected;
    EXPECT_EQ(engine::Content::Check().size(), 0U);
    EXPECT_EQ(expected.Faults(), 0);
}

// A scene that is missing would fall back on the main menu without a sound.
TEST(Content, EverySceneOfTheGameExists) {
    using enum Scenes;
    const std::set namesOnly{None, RateMeScene, NewAdsDemo, DressingSpawn, BeautySalon, TestCaharcaterPanel};
    for (const Scenes scene : engine::EnumValues<Scenes>()) {
        EXPECT_NE(engine::SceneManager::Exists(engine::EnumName(scene)), namesOnly.contains(scene))
            << engine::EnumName(scene);
    }
}
