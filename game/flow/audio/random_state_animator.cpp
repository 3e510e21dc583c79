/*
 * Writes a random integer, drawn between 0 and `elementCount`, into the animator parameter that
 * `intFieldName` names; the transitions must read that same parameter to branch on it.
 */
#include "game/flow/audio/random_state_animator.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"

ENGINE_DATA(WEQ::Utility::RandomStateAnimator);

namespace WEQ::Utility {

void RandomStateAnimator::Describe(engine::Fields& fields) {
    fields.Optional("intFieldName", intFieldName);
    fields.Optional("elementCount", elementCount);
}

void RandomStateAnimator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.SetInteger(intFieldName, engine::Random::Range(0, elementCount));
}

}  // namespace WEQ::Utility
