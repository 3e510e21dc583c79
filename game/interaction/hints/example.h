#pragma once

#include <memory>

#include "game/interaction/hints/finger_tutorial.h"

/// Shows off every gesture in turn, for whoever draws the hand. A touch skips ahead; two fingers hide or show it.
class EXAMPLE : public engine::Component {
public:
    void Start() override;

private:
    void FollowTouches();

    std::unique_ptr<WEQ_Tutorials::FingerTutorial> _tutorial;
};
