#pragma once

#include "tests/support/play_driver.h"

namespace test {

inline void Go(PlayDriver& play, const Target& button, const std::string& scene) {
    play.Tap(button);
    play.UntilScene(scene);
}

/// Swipes along the top of the scene until the object is in the middle half of the screen.
inline void SwipeTo(PlayDriver& play, const std::string& path) {
    for (int swipes = 0; swipes < 10; ++swipes) {
        const float x = play.PointOf(path).x / play.AtShare(1.f, 1.f).x;
        if (std::abs(x - 0.5f) < 0.25f) return;
        play.Drag(play.AtShare(0.5f, 0.97f), play.AtShare(x > 0.5f ? 0.25f : 0.75f, 0.97f));
        play.Wait(0.6f);
    }
}

/// Finds a place on the map and goes in.
inline void Visit(PlayDriver& play, const std::string& place, const std::string& scene) {
    SwipeTo(play, place);
    Go(play, place, scene);
}

}  // namespace test
