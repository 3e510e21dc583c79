#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "tests/support/scene_test.h"

TEST(Content, AllOfItLoads) {
    const test::LogCapture expected;
    EXPECT_EQ(engine::Content::Check().size(), 0U);
    EXPECT_EQ(expected.Faults(), 0);
}
