/*
 * Drags a simulated finger along a bent cutting line and checks the points reported by the cutter.
 * The path runs right, up and then left, and the static events for moved, paused and finished are
 * gathered in local counters. The finger stays down through all the moves and is released only at
 * the end.
 */
#include "game/salon/cutting/part_controller.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tests/support/scene_test.h"

using namespace engine;
using CreateCloth::PartController;

TEST(ClothCutting, TheScissorsFollowTheLineStretchByStretch) {
    test::Spawn("{tag: MainCamera, at: [0, 0, -10], Camera: {size: 5}}");
    // One point is doubled, and the last stretch needs no cutting.
    test::Spawn(R"({BoxCollider: {size: [20, 10]}, CreateCloth.PartController: {pointsHolder: .},
                    children: [{at: [0, 0]}, {at: [2, 0]}, {at: [2, 0]}, {at: [2, 2]}, {at: [0, 2]}]})");
    std::vector<Vec2> cuts;
    int pauses = 0, ends = 0;
    PartController::pointChanged += [&](Vec3 point) { cuts.emplace_back(point); };
    PartController::paused += [&] { ++pauses; };
    PartController::finished += [&] { ++ends; };
    // Each move gets a frame of its own, because the cutter advances in frames and the checks
    // follow single moves.
    const auto dragTo = [](Vec2 world) {
        InputFeed::Move(Camera::Main()->WorldToScreen(world));
        test::RunFrames();
    };
    InputFeed::Press(Camera::Main()->WorldToScreen({0, 0}));
    test::RunFrames();

    dragTo({0.5f, 1});
    dragTo({1, 2});
    EXPECT_LT(glm::distance(cuts.back(), Vec2(1, 0)), 0.01f) << "a nearer stretch that is not reached yet";
    // One move ends at most one stretch. The first reaches (2, 0), the second uses up the empty
    // stretch between the doubled points, and the move to 3.2 then reaches (2, 2).
    for (const float y : {3.f, 3.1f}) {
        dragTo({5, y});
        EXPECT_EQ(cuts.back(), Vec2(2, 0));
    }
    dragTo({5, 3.2f});
    EXPECT_EQ(cuts.back(), Vec2(2, 2));
    EXPECT_EQ(ends, 0);

    cuts.clear();
    dragTo({1, 2});
    dragTo({0, 2});
    InputFeed::Release();
    test::RunFrames();
    // The last stretch is passed without reporting points, yet the line still finishes once.
    EXPECT_TRUE(cuts.empty());
    EXPECT_EQ(std::pair(ends, pauses), std::pair(1, 1));
}
