#include "engine/render/covering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

using namespace engine;
using namespace engine::covering;
using Clip = DrawList::Clip;

namespace {

constexpr Pixel kOpaque{10, 20, 30, 255}, kClear{0, 0, 0, 0};

float AreaOf(const std::vector<Clip>& parts) {
    return std::accumulate(parts.begin(), parts.end(), 0.f,
                           [](float sum, const Clip& part) { return sum + part.Area(); });
}

bool Apart(const std::vector<Clip>& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].Overlaps(parts[j])) return false;
    return true;
}

}  // namespace

// Four blocks of 4 by 4 texels and a column more, which makes no block: one opaque, one clear, one whose colour shows
// where its alpha is nothing, one a hair short of opaque.
TEST(Covering, ABlockIsOpaqueOrClearOnlyWhenEveryTexelIs) {
    constexpr int kWidth = 9, kHeight = 8;
    std::vector<Pixel> pixels(kWidth * kHeight, kOpaque);
    const auto texel = [&](int x, int y) -> Pixel& { return pixels[y * kWidth + x]; };
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) texel(x, y) = kClear;
    texel(2, 6) = {0, 0, 1, 0};
    texel(7, 7) = {255, 255, 255, 254};
    texel(8, 0) = kClear;

    const Blocks blocks = BlocksOf(pixels, kWidth, kHeight);
    EXPECT_EQ(blocks.columns, 2);
    EXPECT_EQ(blocks.rows, 2);
    EXPECT_EQ(blocks.opaque, (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(blocks.clear, (std::vector<uint8_t>{0, 1, 0, 0}));
}

TEST(Covering, TheOpaqueRowsAreTheLongestRunOfThem) {
    constexpr int kWidth = 3;
    std::vector<Pixel> pixels(kWidth * 7, kOpaque);
    for (const int row : {1, 5}) pixels[row * kWidth + 2] = kClear;
    EXPECT_EQ(OpaqueRowsOf(pixels, kWidth, 7), std::make_pair(2, 5));
    EXPECT_EQ(OpaqueRowsOf(std::vector<Pixel>(kWidth * 2, kClear), kWidth, 2), std::make_pair(0, 0));
}

// 20 by 10 blocks, all free but for column 12: 120 blocks to its left and 70 to its right.
TEST(Covering, TheLargestRectanglesComeFirstAndLeaveOutWhatIsTaken) {
    constexpr int kColumns = 20, kRows = 10;
    std::vector<uint8_t> free(kColumns * kRows, 1);
    for (int row = 0; row < kRows; ++row) free[row * kColumns + 12] = 0;

    EXPECT_EQ(RectanglesOf(free, kColumns, kRows, {}, 3), (std::vector<OpaqueArea>{{0, 0, 48, 40}, {52, 0, 80, 40}}));
    EXPECT_EQ(RectanglesOf(free, kColumns, kRows, {}, 1), (std::vector<OpaqueArea>{{0, 0, 48, 40}}));
    // A rectangle taken before, in texels, takes every block it touches.
    const std::array taken{OpaqueArea{0, 0, 9, 40}};
    EXPECT_EQ(RectanglesOf(free, kColumns, kRows, taken, 3),
              (std::vector<OpaqueArea>{{12, 0, 48, 40}, {52, 0, 80, 40}}))
        << "the 90 blocks beside the taken ones are still the largest";
    // Too few blocks in all, or in one rectangle.
    EXPECT_TRUE(RectanglesOf(std::vector<uint8_t>(63, 1), 63, 1, {}, 3).empty());
    std::vector<uint8_t> narrow(kColumns * kRows, 0);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 6; ++column) narrow[row * kColumns + column] = row < 9 || column < 3;
    EXPECT_EQ(RectanglesOf(narrow, kColumns, kRows, {}, 3), (std::vector<OpaqueArea>{})) << "9 by 6 is 54 blocks";
}

TEST(Covering, CuttingOutLeavesRectanglesApartThatHoldTheRest) {
    const std::vector<Clip> whole{{0, 0, 100, 50}};
    std::vector<Clip> left;
    CutOut(whole, {40, 10, 60, 20}, left);
    EXPECT_EQ(left, (std::vector<Clip>{{0, 0, 100, 10}, {0, 20, 100, 50}, {0, 10, 40, 20}, {60, 10, 100, 20}}));
    CutOut(whole, {-10, -10, 200, 25}, left);
    EXPECT_EQ(left, (std::vector<Clip>{{0, 25, 100, 50}}));
    CutOut(whole, {100, 0, 120, 50}, left);
    EXPECT_EQ(left, whole) << "only touching it";
}

TEST(Covering, OnlyWhatIsDrawnAfterABatchCoversIt) {
    const Clip rect{0, 0, 100, 100};
    // In layer 1: one over the bottom, drawn in batch 5; one over the top, in batch 2; and one in layer 0 on the left.
    const std::vector<Cover> covers{{{0, 0, 100, 30}, 1, 5}, {{0, 70, 100, 100}, 1, 2}, {{0, 0, 20, 100}, 0, 9}};
    struct Case {
        size_t layer, batch;
        float seen;
    };
    for (const Case& c : {Case{1, 5, 100 * 100}, Case{1, 3, 100 * 70}, Case{1, 1, 100 * 40}, Case{0, 9, 100 * 40},
                          Case{0, 0, 80 * 40}, Case{0, kBeneath, 80 * 40}}) {
        const std::vector<Clip> left = Uncovered(covers, rect, c.layer, c.batch);
        EXPECT_FLOAT_EQ(AreaOf(left), c.seen) << c.layer << ", " << c.batch;
        EXPECT_TRUE(Apart(left));
    }
    const std::array clear{Clip{40, 40, 60, 60}};
    EXPECT_FLOAT_EQ(AreaOf(Uncovered(covers, rect, 1, 5, clear)), 100 * 100 - 20 * 20) << "where it draws nothing";
}

TEST(Covering, ACoverThatWouldSplitTooFinelyIsPassedOver) {
    // Strips across a band, each splitting one of its parts in two.
    std::vector<Cover> strips;
    for (int strip = 0; strip < 20; ++strip) strips.push_back({{10.f * strip + 4, 0, 10.f * strip + 6, 10}, 0, 1});
    const std::vector<Clip> left = Uncovered(strips, {0, 0, 200, 10}, 0, 0);
    EXPECT_EQ(left.size(), kMostParts);
    EXPECT_FLOAT_EQ(AreaOf(left), 200 * 10 - 2 * 10 * (kMostParts - 1));
    EXPECT_TRUE(Apart(left));
}

TEST(Covering, TheStencilIsSureOnlyWhereEveryShapeSurelyWrote) {
    const auto held = [](const SureStencil& stencil, int value) {
        const std::span<const Clip> parts = stencil.Holding(value);
        return std::vector<Clip>(parts.begin(), parts.end());
    };
    SureStencil stencil;
    EXPECT_EQ(held(stencil, 0), (std::vector<Clip>{kEverywhere})) << "cleared, it holds nothing everywhere";
    EXPECT_TRUE(held(stencil, 1).empty());
    EXPECT_EQ(held(stencil, -1), (std::vector<Clip>{kEverywhere})) << "what reads no stencil draws everywhere";

    // A mask's shape surely writes its opaque middle and may touch the whole of its quad.
    stencil.Write(0, 1, std::array{Clip{10, 10, 50, 50}}, {0, 0, 60, 60});
    EXPECT_EQ(held(stencil, 1), (std::vector<Clip>{{10, 10, 50, 50}}));
    std::vector<Clip> around;
    CutOut(std::array{kEverywhere}, {0, 0, 60, 60}, around);
    EXPECT_EQ(held(stencil, 0), around) << "nothing is sure of the value below where the shape may have written";
    // A nested mask is sure only where both shapes are.
    stencil.Write(1, 2, std::array{Clip{30, 30, 80, 80}}, {30, 30, 80, 80});
    EXPECT_EQ(held(stencil, 2), (std::vector<Clip>{{30, 30, 50, 50}}));
    EXPECT_FLOAT_EQ(AreaOf(held(stencil, 1)), 40 * 40 - 20 * 20);

    stencil.Write(-1, 0, std::array{Clip{0, 0, 10, 10}}, {0, 0, 10, 10});
    EXPECT_TRUE(held(stencil, 0).empty() && held(stencil, 1).empty()) << "after a write it cannot follow";
    stencil.Clear();
    EXPECT_EQ(held(stencil, 0), (std::vector<Clip>{kEverywhere}));

    // Many small shapes: only the largest are kept, never more than can be sure.
    std::vector<Clip> dots;
    for (int dot = 0; dot < 20; ++dot) dots.push_back({10.f * dot, 0, 10.f * dot + 1 + 0.1f * dot, 1});
    stencil.Write(0, 1, dots, {0, 0, 200, 1});
    const std::vector<Clip> kept = held(stencil, 1);
    ASSERT_EQ(kept.size(), kMostSureParts);
    EXPECT_EQ(kept.front(), dots.back()) << "the largest first";
    EXPECT_EQ(std::ranges::find(kept, dots.front()), kept.end());
}
