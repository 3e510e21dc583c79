#pragma once

#include <vector>

#include "game/interaction/hints/tutorial_primitive.h"

namespace WEQ_Tutorials {

/// A chain of steps played by one hand from the pool. It runs only as long as somebody keeps it. The hand goes back
/// to the pool when the chain stops or completes; played again, the chain uses the same hand.
class FingerTutorial final : public engine::Object {
public:
    /// Without steps it takes no hand, and does nothing.
    FingerTutorial() = default;
    explicit FingerTutorial(std::vector<TutorialPrimitivePtr> primitives);
    explicit FingerTutorial(TutorialPrimitivePtr primitive);
    FingerTutorial(const FingerTutorial&) = delete;

    /// From the first step; the passes already made still count.
    void Play();
    void Pause();
    void Stop();
    /// Plays the current step again.
    void Show();
    /// The update callback keeps coming while the hand is away.
    void Hide();
    void NextStep();

    /// How many passes the whole chain makes.
    FingerTutorial& SetLoops(int loops);
    FingerTutorial& OnComplete(engine::Callback callback);
    FingerTutorial& OnUpdate(engine::Callback callback);
    /// A chain does not report its passes; listen to a step instead.
    FingerTutorial& OnStepComplete(engine::Callback) { return *this; }

    engine::Ref<Finger> GetFinger() const { return _finger; }
    /// Also false during every step but the first.
    bool IsPlaying() const { return _isPlaying; }

private:
    void PlayPrimitive(TutorialPrimitivePtr primitive);
    void Kill(const TutorialPrimitivePtr& primitive);
    void OnPrimitiveComplete(std::size_t index);
    void AddLoop();

    std::vector<TutorialPrimitivePtr> _primitiveList;
    TutorialPrimitivePtr _activePrimitive;
    engine::Ref<Finger> _finger;
    int _loops = 1;
    bool _isPlaying = false;
    bool _isKilling = false;
    engine::Tween _hideFingerTween;
    engine::Callback _onUpdateCallback;
    engine::Event<> _OnCompleteCallbacks;
};

}  // namespace WEQ_Tutorials
