/*
 * Decides after each frame whether the display or the clock paces the next ones, by timing
 * unbroken runs of swaps.
 */
#include "engine/render/frame_showing.h"

#include <algorithm>
#include <utility>

namespace engine {

FrameShowing::FrameShowing(bool intervalTaken, bool copyOffered)
    : _intervalTaken(intervalTaken),
      _copyOffered(copyOffered),
      _pacedByDisplay(intervalTaken),
      _way(copyOffered && !intervalTaken ? Way::CopyParts : Way::Swap) {}

bool FrameShowing::AfterFrame(bool swapped, Clock::time_point began, const std::function<int()>& refreshRate) {
    if (!_pacedByDisplay) {
        if (_intervalTaken && began - _lastFoundOut >= kTrustedAgainAfter) {
            _pacedByDisplay = true;
            _way = Way::Swap;
            _swapsInARow = 0;
        }
        return false;
    }
    if (!swapped) {
        _swapsInARow = 0;
        return false;
    }
    if (_swapsInARow++ == 0) _firstSwap = began;
    // The first swap only starts the timing, so it takes 31 in a row to span the 30 intervals
    // measured.
    if (_swapsInARow <= kSwapsToTrust) return false;
    const float perSecond = kSwapsToTrust / std::chrono::duration<float>(began - _firstSwap).count();
    _swapsInARow = 0;
    // With the default floor of 360 the limit is 432 a second, so 30 intervals must take under
    // about 69 ms.
    if (perSecond <= kFastestTrusted * static_cast<float>(std::max(refreshRate(), slowestTaken))) return false;
    _pacedByDisplay = false;
    _lastFoundOut = began;
    if (_copyOffered) _way = Way::CopyParts;
    return !std::exchange(_foundOut, true);
}

}  // namespace engine
