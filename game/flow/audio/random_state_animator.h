#pragma once

#include "engine/animation/animator_controller.h"

namespace WEQ::Utility {

/// On entering its state, draws a number for the animator's transitions to branch on.
class RandomStateAnimator : public engine::StateBehaviour {
public:
    void Describe(engine::Fields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    std::string intFieldName = "RandomValue";
    int elementCount = 2;
};

}  // namespace WEQ::Utility
