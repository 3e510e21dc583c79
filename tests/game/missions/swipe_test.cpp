/*
 * Feeds single drags to the swipe detector and compares the events it raises with the expected
 * word. Each handler appends to one string, so two events for one press would show up as joined
 * words.
 */
#include "game/missions/book/swipe.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Vostrel::Swipe;

TEST(Swipe, APressReportsOneDirectionAtMostOrAClick) {
    test::Spawn("{Camera: {}, Vostrel.Swipe: {}}");
    std::string heard;
    Swipe::OnSwipeUp += [&] { heard += "up"; };
    Swipe::OnSwipeDown += [&] { heard += "down"; };
    Swipe::OnSwipeLeft += [&] { heard += "left"; };
    Swipe::OnSwipeRight += [&] { heard += "right"; };
    Swipe::OnMouseClickUp += [&](Vec3) { heard += "click"; };
    Swipe::OnMouseDoubleClick += [&](Vec3) { heard += "double"; };
    test::RunSeconds(1.f);

    // A {9, 9} move is too short for a swipe and too long for a click. The sideways part matters
    // even in steep moves: {1, 200} is up but {-1, 200} is silent. The last two rows must stay
    // together, because {0, 0} is a double click only by following the click of {1, 0}.
    const std::pair<Vec2, std::string> drags[] = {{{11, 5}, "right"},  {{-30, 20}, "left"}, {{-20, 30}, "up"},
                                                  {{20, -30}, "down"}, {{0, 20}, ""},       {{1, 200}, "up"},
                                                  {{-1, 200}, ""},     {{-5, -20}, "down"}, {{9, 9}, ""},
                                                  {{1, 0}, "click"},   {{0, 0}, "double"}};
    const Vec2 start{300.f, 300.f};
    for (const auto& [move, expected] : drags) {
        heard.clear();
        InputFeed::Press(start);
        test::RunFrames();
        InputFeed::Move(start + move);
        test::RunFrames(3);
        InputFeed::Release();
        test::RunFrames();
        EXPECT_EQ(heard, expected) << move.x << ", " << move.y;
    }
}
