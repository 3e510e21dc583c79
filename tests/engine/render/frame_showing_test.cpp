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
// far faster than any display refreshes is paced by the clock, showing parts where it can copy them. Swaps as slow as
// the refresh rate, or as a display that paces faster than the rate it reports, or swaps broken by a frame with nothing
// to show, never switch.
TEST(FramePacing, ShowsBySwappingWhereTheDisplayTakesTheIntervalUntilItTurnsOutNotToWait) {
    constexpr auto kRefreshed = microseconds(16'667), kAt144 = microseconds(6'944), kUnwaited = microseconds(200);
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
        {"taken and kept at 144 Hz, 60 reported", true, true, kAt144, false, Way::Swap, Way::Swap, true},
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

// Swaps just within a fifth over the refresh rate are trusted, and just beyond it are not; a rate reported below the
// fastest display's counts as that one's.
TEST(FramePacing, TrustsSwapsUpToAFifthFasterThanTheRefreshRateOrTheFastestDisplays) {
    static_assert(FrameShowing::kFastestDisplay == 360);
    struct Case {
        int reported;
        microseconds apart;
        bool trusted;
    } const cases[] = {
        {60, microseconds(2'330), true},
        {60, microseconds(2'300), false},
        {500, microseconds(1'680), true},
        {500, microseconds(1'650), false},
    };
    for (const auto& [reported, apart, trusted] : cases) {
        FrameShowing showing(true, true);
        Clock::time_point now;
        for (int frame = 0; frame <= FrameShowing::kSwapsToTrust; ++frame)
            showing.AfterFrame(true, now += apart, [reported] { return reported; });
        EXPECT_EQ(showing.PacedByDisplay(), trusted) << apart.count() << " us apart, " << reported << " reported";
    }
}

// A display found not to wait is trusted again a while later and its swaps judged anew: one that now waits goes on
// pacing the frames, one that still does not is found out again, without saying so a second time.
TEST(FramePacing, TrustsTheDisplayAgainAWhileAfterFindingItOut) {
    for (const bool waitsLater : {true, false}) {
        SCOPED_TRACE(waitsLater ? "waits later" : "never waits");
        FrameShowing showing(true, true);
        Clock::time_point now;
        const auto swaps = [&](int count, microseconds apart) {
            int foundOut = 0;
            for (int frame = 0; frame < count; ++frame)
                foundOut += showing.AfterFrame(showing.HowShown() == Way::Swap, now += apart, [] { return 60; });
            return foundOut;
        };
        EXPECT_EQ(swaps(FrameShowing::kSwapsToTrust + 1, microseconds(200)), 1);
        ASSERT_FALSE(showing.PacedByDisplay());
        // The clock's frames, until just before the display is trusted again.
        const auto frame = microseconds(11'111);
        swaps(static_cast<int>(FrameShowing::kTrustedAgainAfter / frame) - 1, frame);
        EXPECT_FALSE(showing.PacedByDisplay());
        EXPECT_EQ(showing.HowShown(), Way::CopyParts);
        swaps(2, frame);
        EXPECT_TRUE(showing.PacedByDisplay()) << "not trusted again";
        EXPECT_EQ(showing.HowShown(), Way::Swap);
        EXPECT_EQ(swaps(3 * FrameShowing::kSwapsToTrust, waitsLater ? microseconds(16'667) : microseconds(200)), 0)
            << "found out and said so again";
        EXPECT_EQ(showing.PacedByDisplay(), waitsLater);
        EXPECT_EQ(showing.HowShown(), waitsLater ? Way::Swap : Way::CopyParts);
    }
}

}  // namespace
