/*
 * Pins down the exact results of the angle, curve and rotation helpers, including signs and end
 * points that a reader might not expect.
 */
#include "game/house/common/mathematics.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Mathematics, AnglesKeepTheirOddSigns) {
    EXPECT_FLOAT_EQ(Mathematics::AngleBetweenVector2({0, 0}, {1, 1}), -45.f);
    EXPECT_FLOAT_EQ(Mathematics::AngleBetweenVector2({0, 0}, {-1, -1}), 135.f);
    EXPECT_EQ(Mathematics::AngleBetweenVector2({2, 2}, {2, 2}), 0.f);
    EXPECT_EQ(Mathematics::WrapAngle(540.f), 180.f);
    EXPECT_EQ(Mathematics::WrapAngle(190.f), -170.f);
    // Angles above 180 are folded down, as 190 becomes -170, but one below -180 is left as it is.
    EXPECT_EQ(Mathematics::WrapAngle(-190.f), -190.f);
    EXPECT_EQ(Mathematics::UnwrapAngle(-450.f), 270.f);
}

TEST(Mathematics, ACurveStopsShortOfItsTarget) {
    // Two points mean t = 0 and t = 0.5. At 0.5 the cubic gives x = (3*4 + 4) / 8 = 2 and y = (3*4
    // + 3*4) / 8 = 3, and the target at t = 1 is left out.
    const auto curve = Mathematics::BezierCurve(2, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0});
    EXPECT_EQ(curve, (std::vector<Vec3>{{0, 0, 0}, {2, 3, 0}}));
}

TEST(Mathematics, AnArcIsReversedForTheFirstDirection) {
    const auto arc = Mathematics::CicularPoints(2, {0, 0}, {4, 0}, 1.f, 0.5f, Mathematics::RadialDirection::First);
    ASSERT_EQ(arc.size(), 2u);
    EXPECT_LT(glm::distance(arc[0], Vec3(2, 1, 0)), 1e-4f);
    EXPECT_LT(glm::distance(arc[1], Vec3(4, 0, 0)), 1e-4f);
}

TEST(Mathematics, ARotationCountsItsWholeTurns) {
    // The count is kept by the caller between calls, which is why the last call succeeds with the
    // same arguments that failed in the first.
    int turns = 0;
    EXPECT_FALSE(Mathematics::DetectRotation(30, 50, 400, 1, turns));
    EXPECT_FALSE(Mathematics::DetectRotation(350, 10, 400, 1, turns));
    EXPECT_FALSE(Mathematics::DetectRotation(30, 50, 400, 0, turns));
    EXPECT_TRUE(Mathematics::DetectRotation(30, 50, 400, 1, turns));
}
