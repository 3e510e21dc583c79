/*
 * Turns a step's stored settings into one running tween. `Play` starts the clip and then lets the
 * subclass build the tween, mostly through `Run`, which copies loops, ease, delay and clock.
 * Changing those later affects the next `Play`, but listeners added later are still heard, as the
 * tween raises the step's own events.
 */
#include "game/interaction/hints/tutorial_primitive.h"

using namespace engine;

void TutorialPrimitive::Play() {
    if (!_finger) return;
    DefineAnimation();
    CreateTweens();
}

void TutorialPrimitive::Kill() {
    _tween.Kill();
}

void TutorialPrimitive::Pause() {
    if (_finger) _finger->Pause();
}

void TutorialPrimitive::Complete() {
    // Killed here first, so that no Kill that jumps to the end can complete the step a second time.
    _tween.Kill();
    // Virtual, so that a step can tidy up its hand, as `Swipe` does with its angle.
    Kill();
    _onCompleteCallbacks();
}

void TutorialPrimitive::_SetLoops(int cycles, LoopType type) {
    _loops = cycles;
    _loopType = type;
}

void TutorialPrimitive::Follow(Ref<SceneObject> parent) {
    if (!_isParentAvaliable) return;
    _parent = parent;
    // Reads `_parent` afresh on each update, so the latest parent wins and a null one leaves the
    // hand where it is.
    _onUpdateCallbacks += [this] {
        if (_parent) PlaceHand(_parent->Position());
    };
}

void TutorialPrimitive::Run(Tween tween) {
    // Playing again would otherwise leave two tweens driving one hand.
    _tween.Kill();
    _tween = tween.SetTarget(this)
                 .SetLink(_finger)
                 .SetLoops(_loops, _loopType)
                 .SetEase(_ease)
                 .SetUnscaled(_unscaledTime)
                 .SetSpeedBased(_speedBased)
                 .SetDelay(_delay)
                 .OnStart({this, &TutorialPrimitive::RaiseStart})
                 .OnUpdate({this, [this] { _onUpdateCallbacks(); }})
                 .OnStepComplete({this, [this] { _onStepCompleteCallbacks(); }})
                 .OnWaypointChange({this, [this] { _onWaypointChangeCallbacks(); }})
                 .OnComplete({this, [this] { _onCompleteCallbacks(); }});
}

void TutorialPrimitive::RunTimerAt(Vec3 position, float seconds, Clock clock) {
    PlaceHand(position);
    Run(tween::Timer(this, seconds));
    // After `Run`, which has just applied `_unscaledTime`.
    if (clock == Clock::GameTime) _tween.SetUnscaled(false);
}

void TutorialPrimitive::RaiseStart() {
    _finger->Show();
    _onStartCallbacks();
}
