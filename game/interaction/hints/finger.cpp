/*
 * Plays clips on a pooled hand, and moves, sorts and releases it. Clips asked for by enum are
 * turned into names and passed to the string overload, which leaves the playing to FingerUtils.
 * The component in the second namespace only forwards a single gesture to such a hand.
 */
#include "game/interaction/hints/finger.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "game/interaction/hints/finger_utils.h"

using namespace engine;

ENGINE_COMPONENT(WEQ_Tutorials::Finger);
ENGINE_COMPONENT(Zelvaro::FingerTutorial);

namespace WEQ_Tutorials {

void Finger::Describe(Fields& fields) {
    fields.Required("skeleton", skeleton);
    fields.Required("_selfMeshRenderer", _selfMeshRenderer);
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations next, bool loop) {
    // None becomes an empty name, which FingerUtils takes as no clip. As `next` it makes `anim`
    // the last clip, and so the one that may loop.
    const auto nameOf = [](FingerAnimations clip) { return clip == FingerAnimations::None ? "" : EnumName(clip); };
    SetAnimation(nameOf(anim), nameOf(next), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& next, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton, anim, next, false, 0.f, 0.f, loop);
}

// Freezes the clip where it is. A move begun by MoveTo is a separate tween and is not touched
// here.
void Finger::Pause() {
    skeleton->SetTimeScale(0.f);
}

void Finger::Resume() {
    skeleton->SetTimeScale(1.f);
}

void Finger::Release() {
    _avaliable = true;
    Hide();
}

void Finger::MoveTo(Vec3 target, float moveTime, Ease ease, Callback onComplete) {
    tween::Move(Owner(), target, moveTime).SetEase(ease).OnComplete(std::move(onComplete));
}

void Finger::SetSortingOrder(int order) {
    // Inactive children are included, so a part that is switched on later already has the right
    // order.
    for (const auto& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) renderer->sortingOrder = order;
}

void Finger::SetSortingLayer(int layerId) {
    for (const auto& renderer : GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->sortingLayer = SortingLayer{layerId};
}

}  // namespace WEQ_Tutorials

void Zelvaro::FingerTutorial::Describe(Fields& fields) {
    fields.Required("_finger", _finger);
}

void Zelvaro::FingerTutorial::SetAnimation(FingerAnimations gesture, bool loop, int /*countOfLoops*/) {
    _finger->SetAnimation(gesture, FingerAnimations::None, loop);
}
