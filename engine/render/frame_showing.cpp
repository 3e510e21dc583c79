#include "engine/render/frame_showing.h"

namespace engine {

FrameShowing::FrameShowing(bool intervalTaken, bool copyOffered)
    : _copyOffered(copyOffered),
      _pacedByDisplay(intervalTaken),
      _way(copyOffered && !intervalTaken ? Way::CopyParts : Way::Swap) {}

bool FrameShowing::AfterFrame(bool swapped, Clock::time_point began, const std::function<int()>& refreshRate) {
    if (!_pacedByDisplay) return false;
    if (!swapped) {
        _swapsInARow = 0;
        return false;
    }
    if (_swapsInARow++ == 0) _firstSwap = began;
    if (_swapsInARow <= kSwapsToTrust) return false;
    const float perSecond = kSwapsToTrust / std::chrono::duration<float>(began - _firstSwap).count();
    _swapsInARow = 0;
    if (perSecond <= kFastestTrusted * static_cast<float>(refreshRate())) return false;
    _pacedByDisplay = false;
    if (_copyOffered) _way = Way::CopyParts;
    return true;
}

}  // namespace engine
