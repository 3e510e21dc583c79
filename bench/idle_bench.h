#pragma once

#include <string>

/// The child's side: opens a real window, goes to the scene, leaves it alone for so long, and prints its share of one
/// core in percent, its frames a second, the frames a second it handed to the display, and the screens of pixels it
/// filled for each.
int IdleInWindow(const std::string& scene, double seconds);
void RegisterIdleBenchmarks();
