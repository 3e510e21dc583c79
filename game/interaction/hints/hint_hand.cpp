/*
 * Plays gestures by switching bools on the hand's animator, and moves or blinks the hand with one
 * looping tween sequence. `Show` lies under every mode: it restores the scale, switches the hand
 * on, swaps the gesture's bool and, unless told not to wait, starts `WaitForClips`. That routine
 * waits until `Update` has read a clip length, then raises the callback through the static
 * `m_characterAnimatorController`, which all hands share. The swiping modes need no callback, so
 * they stop that routine before they build their sequence.
 */
#include "game/interaction/hints/hint_hand.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::Finger);

namespace {
constexpr float kRepeatSeconds = 2.f;
constexpr float kAppearSeconds = 0.01f;
constexpr float kRewindSeconds = 0.001f;
constexpr float kPressSeconds = 0.4f;
constexpr int kRubRounds = 2;
constexpr int kRubPointsARound = 12;
constexpr float kRubSecondsARound = 1.5f;
}  // namespace

namespace Zelvaro {

void Finger::InvokeCallback() {
    if (m_characterAnimatorController) m_characterAnimatorController->animationCallback();
}

void Finger::Describe(Fields& fields) {
    fields.Optional("parameter", parameter);
    fields.Method("Hide", this, &Finger::Hide);
}

void Finger::Update() {
    const AnimationClip* clip = _animator ? _animator->CurrentClip() : nullptr;
    if (clip) _cureentClipLength = clip->length;
}

Ref<Finger> Finger::Show(FingerAnimation gesture, float countOfClips) {
    // A swipe shrinks the hand to nothing at the end of each lap, so one cut short there would
    // leave it invisible.
    RestoreScale();
    Owner()->SetActive(true);
    // Callers set their callback after this call, as an earlier one is lost here. If there is
    // still none when the clip length is known, `WaitForClips` ends in silence.
    animationCallback = nullptr;
    _cureentClipLength = 0.f;
    if (!_animator) _animator = GetComponentInChildren<Animator>(Inactive::Include);
    // The bool's name comes from `parameter`, so the old one goes off before the new gesture is
    // stored.
    _animator->SetBool(EnumName(parameter), false);
    parameter = gesture;
    _animator->SetBool(EnumName(parameter), true);
    // At once, so that the length about to be read is the new gesture's and not the old one's.
    if (_animator->IsActiveAndEnabled()) _animator->Advance(0.f);
    if (countOfClips == kNoWaiting) return nullptr;
    _countOfClips = countOfClips;
    _waiting = StartRoutine(WaitForClips());
    return this;
}

void Finger::ShowRepeatly(FingerAnimation gesture, float countOfClips) {
    sequence.Kill();
    const auto showOnce = [this, gesture, countOfClips] {
        Show(gesture, countOfClips);
        animationCallback = {this, [this] { Owner()->SetActive(false); }};
    };
    // The callback takes no time in the sequence, so a gesture starts every 2 s however long it
    // plays: a 0.5 s clip shown twice is seen for 1 s and gone for 1 s.
    sequence = tween::Sequence(this).AppendCallback(showOnce).AppendInterval(kRepeatSeconds).SetLoops(-1);
}

void Finger::SwipeFinger(Vec3 start, Vec3 end, float duration, float interval) {
    Show(FingerAnimation::Idle, 1.f);
    Owner()->SetActive(true);
    // After `Show`, not before: this also stops the wait that `Show` has just started. `Show` has
    // filled `_startScale` too, which is read below.
    KillRepeatlySequence();
    sequence = tween::Sequence(this)
                   .Append(tween::Scale(Owner(), *_startScale, kAppearSeconds))
                   .Append(tween::Move(Owner(), start, kRewindSeconds))
                   .Append(tween::Move(Owner(), end, duration))
                   .Append(tween::Scale(Owner(), 0.f, kAppearSeconds))
                   .AppendInterval(interval)
                   .SetLoops(-1);
}

void Finger::SwipeAndRub(Vec3 start, Vec3 end, Vec2 radius, float duration, float interval) {
    Owner()->SetPosition(start);
    Show(FingerAnimation::TapDown, 1.f);
    KillRepeatlySequence();
    sequence = tween::Sequence(this)
                   .Append(tween::Move(Owner(), start, kRewindSeconds))
                   .Append(tween::Scale(Owner(), *_startScale, kAppearSeconds))
                   .AppendInterval(kPressSeconds)
                   .Append(tween::Move(Owner(), end, duration));
    // 12 points a round are 30 degrees apart. Two rounds make 24 moves of 0.125 s, 3 s in all, and
    // the last ends at `radius.x` to the right of `end`.
    constexpr float kStep = 2.f * kPi / kRubPointsARound;
    for (int point = 1; point <= kRubRounds * kRubPointsARound; ++point) {
        const Vec2 round = radius * Vec2(std::cos(kStep * float(point)), std::sin(kStep * float(point)));
        sequence.Append(
            tween::Move(Owner(), end + Vec3(round, 0.f), kRubSecondsARound / kRubPointsARound).SetEase(Ease::Linear));
    }
    sequence.Append(tween::Scale(Owner(), 0.f, kAppearSeconds)).AppendInterval(interval).SetLoops(-1);
}

void Finger::KillRepeatlySequence() {
    sequence.Kill();
    _waiting.Stop();
}

void Finger::Hide() {
    RestoreScale();
    // Without this, the loop of `ShowRepeatly` would switch the hand on again.
    KillRepeatlySequence();
    Owner()->SetActive(false);
}

void Finger::RestoreScale() {
    // The first call records the scale and later ones put it back, so it has to come before any
    // tween shrinks the hand.
    if (!_startScale) _startScale = Owner()->LocalScale();
    Owner()->SetLocalScale(*_startScale);
}

Routine Finger::WaitForClips() {
    co_await Until([this] { return _cureentClipLength > 0.f; });
    if (!animationCallback) co_return;
    co_await Seconds(_cureentClipLength * _countOfClips);
    if (!m_characterAnimatorController) m_characterAnimatorController = this;
    // `InvokeCallback` reaches the registered hand, which may be another than this one, so the
    // callback is copied there first.
    m_characterAnimatorController->animationCallback = animationCallback;
    InvokeCallback();
}

}  // namespace Zelvaro

void FingerAnimationClipsController::OnComplete(Ref<Zelvaro::Finger> finger, FingerAnimationCallback callback) {
    finger->animationCallback = std::move(callback);
}
