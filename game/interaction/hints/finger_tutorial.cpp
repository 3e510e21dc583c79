/*
 * Runs a list of steps in order on one hand borrowed from FingerManager. Each step reports its end
 * to OnPrimitiveComplete, which starts the next one or, after the last, lets AddLoop begin another
 * pass or finish. _activePrimitive is the step in turn, and _isKilling mutes the reports that a
 * kill sets off. While the hand is hidden, a timer supplies the updates that the killed step no
 * longer gives.
 */
#include "game/interaction/hints/finger_tutorial.h"

#include "game/interaction/hints/finger_manager.h"
#include "game/interaction/hints/finger_utils.h"

using namespace engine;

namespace WEQ_Tutorials {

FingerTutorial::FingerTutorial(std::vector<TutorialPrimitivePtr> primitives) : _primitiveList(std::move(primitives)) {
    if (_primitiveList.empty()) return;
    _finger = FingerManager::GetAvaliableFinger();
    for (std::size_t index = 0; index < _primitiveList.size(); ++index) {
        _primitiveList[index]->SetFinger(_finger);
        // The index is captured by value, so each step reports its own place in the list.
        _primitiveList[index]->_OnComplete({this, [this, index] { OnPrimitiveComplete(index); }});
    }
}

FingerTutorial::FingerTutorial(TutorialPrimitivePtr primitive) : FingerTutorial(std::vector{std::move(primitive)}) {}

void FingerTutorial::Play() {
    if (!_finger) return;
    _hideFingerTween.Kill();
    Kill(_activePrimitive);
    // After a Stop the hand is in the pool, where another hint would take it from under this one.
    _finger->Occupy();
    PlayPrimitive(_primitiveList.front());
    _finger->Resume();
    _isPlaying = true;
}

void FingerTutorial::Pause() {
    _hideFingerTween.Kill();
    if (_activePrimitive) _activePrimitive->Pause();
    if (_finger) _finger->Pause();
    _isPlaying = false;
}

// Does not run the completion callbacks; AddLoop calls them itself when the chain ends of its own
// accord.
void FingerTutorial::Stop() {
    _hideFingerTween.Kill();
    for (const auto& primitive : _primitiveList) Kill(primitive);
    if (_finger) _finger->Release();
    _isPlaying = false;
}

void FingerTutorial::Show() {
    _hideFingerTween.Kill();
    if (!_activePrimitive || !_finger) return;
    _finger->Show();
    PlayPrimitive(_activePrimitive);
    _isPlaying = true;
}

void FingerTutorial::Hide() {
    if (!_finger) return;
    _finger->Hide();
    Kill(_activePrimitive);
    _hideFingerTween.Kill();
    // The timer is wanted for its updates, not its end. It is linked to the hand, and the methods
    // that bring the hand back kill it.
    _hideFingerTween = tween::Timer(this, FingerUtils::INFINITY_SECONDS).SetLink(_finger).SetLoops(-1).OnUpdate([this] {
        _onUpdateCallback();
    });
    _isPlaying = false;
}

void FingerTutorial::NextStep() {
    _hideFingerTween.Kill();
    // Completing can put another step into _activePrimitive, so the call is made through a local
    // copy.
    if (const auto primitive = _activePrimitive) primitive->Complete();
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
    _loops = loops;
    return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Callback callback) {
    _OnCompleteCallbacks += callback;
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Callback callback) {
    // Each step gets a copy, so this loop must come before the callback is moved away.
    for (const auto& primitive : _primitiveList) primitive->_OnUpdate(callback);
    _onUpdateCallback = std::move(callback);
    return *this;
}

// Takes the pointer by value because Show passes _activePrimitive itself, which is assigned here.
void FingerTutorial::PlayPrimitive(TutorialPrimitivePtr primitive) {
    _activePrimitive = std::move(primitive);
    _activePrimitive->Play();
}

void FingerTutorial::Kill(const TutorialPrimitivePtr& primitive) {
    // A drag-and-drop completes as it is killed, which must not set the chain going again.
    _isKilling = true;
    if (primitive) primitive->Kill();
    _isKilling = false;
}

void FingerTutorial::OnPrimitiveComplete(std::size_t index) {
    if (_isKilling) return;
    if (index + 1 == _primitiveList.size()) {
        AddLoop();
    } else {
        // Clears the finished step away, with its reports muted, before the next one takes the
        // hand.
        Hide();
        PlayPrimitive(_primitiveList[index + 1]);
    }
}

void FingerTutorial::AddLoop() {
    // With 3 loops the count falls to 2 and 1, each starting another pass, and then to 0, which
    // ends the chain after three. It is not refilled, so a later Play makes a single pass unless
    // SetLoops is called again.
    if (--_loops > 0) {
        PlayPrimitive(_primitiveList.front());
    } else {
        Stop();
        // Comes after Stop, so the hand is already back in the pool and a callback may start this
        // chain or another hint.
        _OnCompleteCallbacks();
    }
}

}  // namespace WEQ_Tutorials
