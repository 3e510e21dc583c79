/*
 * Checks how clouds drift across the sky and how a row of them is placed, by running frames or
 * calling the placer and reading positions.
 */
#include "game/house/map/clouds.h"

#include <gtest/gtest.h>

#include "tests/support/scene_test.h"

using namespace engine;

TEST(Clouds, DriftByTheCubeOfTheirHeightAndComeRoundAgain) {
    const auto sky = test::Spawn(R"(
        CloudsHolder: {_speed: 12}
        children:
          - {name: SpawnPoint, at: [-5, 0]}
          - {name: RightLimit, at: [1.05, 0]}
          - {name: High, at: [0, 10], Zelvaro.Cloud: &drift {_cloudsHolder: .., _rightLimit: RightLimit, _spawnPoint: SpawnPoint}}
          - {name: Low, at: [0, 5], Zelvaro.Cloud: *drift}
    )");
    test::RunFrames(8);
    // Twice the height gives 2^3 = 8 times the speed: 0.1 a frame against 0.0125.
    EXPECT_NEAR(sky->Find("High")->Position().x, 0.8f, 1e-4f);
    EXPECT_NEAR(sky->Find("Low")->Position().x, 0.1f, 1e-4f);
    test::RunFrames(4);
    // The eleventh step reaches 1.1, past the limit at 1.05. The cloud restarts at -5 and one step
    // brings it to -4.9.
    EXPECT_NEAR(sky->Find("High")->Position().x, -4.9f, 1e-4f);
}

TEST(Clouds, ANewRowReplacesTheOldOne) {
    const auto sky = test::Spawn(R"(
        CloudPlacer: {_upClouds: [Up], _bottomClouds: [Low], _root: Row}
        children: [{name: Up, active: false}, {name: Low, active: false}, {name: Row}]
    )");
    sky->GetComponent<CloudPlacer>()->PlaceClouds();
    sky->GetComponent<CloudPlacer>()->PlaceClouds();
    // Ten after two calls, not twenty, so the second call removed the first row.
    ASSERT_EQ(sky->Find("Row")->ChildCount(), 10);
    // Lets the first cloud stand at 0 or further right, with the same check as the gaps of at
    // least 1 that follow.
    float lastX = -1.f;
    for (const auto& cloud : sky->Find("Row")->Children()) {
        EXPECT_TRUE(cloud->IsActiveSelf());
        EXPECT_EQ(cloud->Name(), cloud->Position().y > 3.f ? "Up" : "Low");
        EXPECT_GE(cloud->Position().x, lastX + 1.f);
        lastX = cloud->Position().x;
    }
}
