#pragma once

// The display's settings that a phone has and a desktop only imitates.

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace platform {

class Orientation {
public:
    /// A window is in landscape unless it is higher than wide.
    static bool IsLandscape();

    /// The ways the game lets the screen turn.
    static inline bool mayTurnToLandscape = true;
    static inline bool mayTurnToPortrait = false;
};

/// The levels of graphics quality, lowest first. The town is light enough to be drawn alike at all of them.
class Quality {
public:
    static inline std::vector<std::string> names{"Low", "Medium", "High"};
    static inline engine::Event<int /*level*/, bool /*withCostlyChanges*/> levelApplied;

    static int Level();
    static void SetLevel(int level, bool applyCostlyChanges);
};

}  // namespace platform
