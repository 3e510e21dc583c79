/*
 * Compares the window's sides and keeps a quality level, stored as given and clamped when read.
 */
#include "platform/display.h"

#include <algorithm>
#include <limits>

#include "engine/render/screen.h"

namespace platform {
namespace {

// The largest int clamps to the last name, so three names start at level 2.
int chosenLevel = std::numeric_limits<int>::max();

}  // namespace

bool Orientation::IsLandscape() {
    return engine::Screen::Width() >= engine::Screen::Height();
}

int Quality::Level() {
    return std::clamp(chosenLevel, 0, static_cast<int>(names.size()) - 1);
}

void Quality::SetLevel(int level, bool applyCostlyChanges) {
    chosenLevel = level;
    levelApplied(Level(), applyCostlyChanges);
}

}  // namespace platform
