#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// How the window shows its frames, and what paces them. Where the display takes a swap interval, the frames are
/// swapped and wait for it; where it does not, or is found not to wait for it, the clock paces them, and where the
/// window system can show a part of the back buffer without a swap only what changed is copied to the screen.
class FrameShowing {
public:
    using Clock = std::chrono::steady_clock;

    enum class Way {
        /// The picture is kept apart, copied whole into the back buffer and swapped.
        Swap,
        /// The back buffer is never swapped, so it keeps its picture: what changed is drawn into it and copied out.
        CopyParts,
    };

    /// A display may take a swap interval and still not wait for it, as a virtual one does: once this many swaps in a
    /// row come faster by a fifth than the display's refresh rate, the clock paces the frames instead. The rate a
    /// display reports may be lower than the one it paces at, so no display is taken to refresh more slowly than the
    /// fastest that are made.
    static constexpr int kSwapsToTrust = 30;
    static constexpr float kFastestTrusted = 1.2f;
    static constexpr int kFastestDisplay = 360;
    /// The rate no display is taken to refresh more slowly than: kFastestDisplay, lowered only by tests of a window on
    /// a virtual display, which must be found not to wait even on a machine too busy to swap faster than that.
    static inline int slowestTaken = kFastestDisplay;
    /// Once the clock paces the frames, the display is trusted again after this long and its swaps judged anew, as
    /// the window may have moved to another display or this one been set otherwise.
    static constexpr std::chrono::seconds kTrustedAgainAfter{20};

    FrameShowing() = default;
    FrameShowing(bool intervalTaken, bool copyOffered);

    Way HowShown() const { return _way; }
    bool PacedByDisplay() const { return _pacedByDisplay; }

    /// After each frame, whether it swapped and when it began. `refreshRate` gives the display's swaps a second, asked
    /// only when there are swaps enough to judge. Returns true when this frame found, for the first time, that the
    /// display does not wait for its swaps: then the clock paces the frames and, where the copy is offered, parts are
    /// shown by it, until the display is trusted again.
    bool AfterFrame(bool swapped, Clock::time_point began, const std::function<int()>& refreshRate);

private:
    bool _intervalTaken = false;
    bool _copyOffered = false;
    bool _pacedByDisplay = false;
    bool _foundOut = false;
    Way _way = Way::Swap;
    int _swapsInARow = 0;
    Clock::time_point _firstSwap, _lastFoundOut;
};

}  // namespace engine
