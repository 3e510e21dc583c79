#include "engine/render/frame_showing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

using namespace engine;

namespace {

using Clock = FrameShowing::Clock;
using Way = FrameShowing::Way;
using std::chrono::microseconds;

// What each display offers decides how the frames are shown at first, and a display that takes the interval and swaps
// far faster than its refresh rate is paced by the clock from then on, showing parts where it can copy them. Swaps as
// slow as the refresh rate, or swaps broken by a frame with nothing to show, never switch.
TEST(FramePacing, ShowsBySwappingWhereTheDisplayTakesTheIntervalUntilItTurnsOutNotToWait) {
    constexpr auto kRefreshed = microseconds(16'667), kUnwaited = microseconds(200);
    struct Case {
        const char* what;
        bool intervalTaken, copyOffered;
        microseconds apart;
        bool broken;
        Way before, after;
        bool pacedAfter;
    } const cases[] = {
        {"taken and kept, copy offered", true, true, kRefreshed, false, Way::Swap, Way::Swap, true},
        {"taken and kept", true, false, kRefreshed, false, Way::Swap, Way::Swap, true},
        {"taken, not kept, copy offered", true, true, kUnwaited, false, Way::Swap, Way::CopyParts, false},
        {"taken, not kept", true, false, kUnwaited, false, Way::Swap, Way::Swap, false},
        {"taken, not kept, swaps broken", true, true, kUnwaited, true, Way::Swap, Way::Swap, true},
        {"refused, copy offered", false, true, kUnwaited, false, Way::CopyParts, Way::CopyParts, false},
        {"refused", false, false, kUnwaited, false, Way::Swap, Way::Swap, false},
    };
    for (const Case& c : cases) {
        FrameShowing showing(c.intervalTaken, c.copyOffered);
        EXPECT_EQ(showing.HowShown(), c.before) << c.what;
        EXPECT_EQ(showing.PacedByDisplay(), c.intervalTaken) << c.what;
        Clock::time_point now;
        int switchedAt = 0;
        for (int frame = 1; frame <= 3 * FrameShowing::kSwapsToTrust; ++frame) {
            now += c.apart;
            const bool swapped = c.before == Way::Swap && !(c.broken && frame % 20 == 0);
            if (showing.AfterFrame(swapped, now, [] { return 60; })) {
                EXPECT_EQ(switchedAt, 0) << c.what << ": found out twice";
                switchedAt = frame;
            }
        }
        EXPECT_EQ(showing.HowShown(), c.after) << c.what;
        EXPECT_EQ(showing.PacedByDisplay(), c.pacedAfter) << c.what;
        EXPECT_EQ(switchedAt, c.intervalTaken && !c.pacedAfter ? FrameShowing::kSwapsToTrust + 1 : 0) << c.what;
    }
}

// Swaps just within a fifth over the refresh rate are trusted, and just beyond it are not.
TEST(FramePacing, TrustsSwapsUpToAFifthFasterThanTheRefreshRate) {
    for (const auto& [apart, trusted] :
         {std::pair{microseconds(14'000), true}, std::pair{microseconds(13'800), false}}) {
        FrameShowing showing(true, true);
        Clock::time_point now;
        for (int frame = 0; frame <= FrameShowing::kSwapsToTrust; ++frame)
            showing.AfterFrame(true, now += apart, [] { return 60; });
        EXPECT_EQ(showing.PacedByDisplay(), trusted) << apart.count() << " us apart";
    }
}

}  // namespace
