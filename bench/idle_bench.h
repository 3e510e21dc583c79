#pragma once

#include <string>

/// The child's side: opens a real window, goes to the scene, leaves it alone for so long, and prints its share of one
/// core in percent, its frames a second and the frames a second it handed to the display.
int IdleInWindow(const std::string& scene, double seconds);
void RegisterIdleBenchmarks();
