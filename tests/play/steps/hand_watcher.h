#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/interaction/hints/finger.h"
#include "game/interaction/hints/hint_hand.h"
#include "tests/support/play_driver.h"

namespace test {

/// What a hint hand showed, from the frame it came until it lifted or started again.
struct HandShown {
    std::vector<engine::Vec2> way;
    bool twoFingers = false;
};

/// Waits for a hint hand of either kind to show, unless the scene changes first, and watches it once through.
inline std::optional<HandShown> WatchTheHand(PlayDriver& play, float patience = 8.f) {
    const auto shownHand = []() -> std::pair<engine::Ref<engine::SceneObject>, bool> {
        for (const auto& finger : engine::FindAll<WEQ_Tutorials::Finger>())
            if (finger->Owner()->LocalScale().x > 0.f) {
                const std::string& clip = finger->skeleton->CurrentClip();
                return {finger->Owner(), clip.starts_with("Zoom") || clip.starts_with("Twist")};
            }
        const auto finger = engine::FindFirst<Zelvaro::Finger>();
        if (finger && finger->Owner()->LocalScale().x > 0.f) return {finger->Owner(), false};
        return {};
    };
    const std::string scene = play.Scene();
    play.Await(
        "a hand", [&] { return shownHand().first || play.Scene() != scene; }, patience);
    const auto [hand, twoFingers] = shownHand();
    if (!hand) return std::nullopt;
    HandShown shown{{play.AtWorld(hand->Position())}, twoFingers};
    constexpr int kFramesOfATap = 60;
    for (int frame = 0; frame < 600 && hand->IsActiveInHierarchy() && hand->LocalScale().x > 0.f; ++frame) {
        play.Step();
        const engine::Vec2 point = play.AtWorld(hand->Position());
        if (glm::distance(point, shown.way.back()) > 100.f) break;  // back at the start for another round
        shown.way.push_back(point);
        if (frame == kFramesOfATap && glm::distance(point, shown.way.front()) < 20.f) break;
    }
    return shown;
}

/// Does with one finger what the hand showed: a tap, or a press that goes its way. After a press the finger stays down.
inline void DoAsShown(PlayDriver& play, const HandShown& shown) {
    if (glm::distance(shown.way.front(), shown.way.back()) < 20.f) return play.Tap(shown.way.front());
    constexpr std::size_t kFramesAMove = 6;
    play.Press(shown.way.front());
    for (std::size_t i = kFramesAMove; i < shown.way.size(); i += kFramesAMove)
        play.MoveTo(shown.way[i], kFramesAMove * PlayDriver::kFrameSeconds);
    play.MoveTo(shown.way.back(), kFramesAMove * PlayDriver::kFrameSeconds);
}

}  // namespace test
