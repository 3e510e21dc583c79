/*
 * Defines each step by its clip, its length, its clock and whether it may follow a parent, plus
 * its own tweens where a plain timer won't do. `Play` in the base class calls `DefineAnimation`
 * and then `CreateTweens`, once it has made sure there is a hand. Standing steps wait out a timer
 * in one place, while path steps and the swipe between two points move the hand itself.
 * Constructors run before the step has a hand, so whatever touches `_finger` waits for
 * `CreateTweens` or a callback.
 */
#include "game/interaction/hints/primitives.h"

#include <cmath>

#include "game/interaction/hints/finger_utils.h"

using namespace engine;
using WEQ_Tutorials::Directions;
using Lengths = WEQ_Tutorials::FingerUtils;

namespace {

// The longer axis decides and z is ignored: (3, -4) gives Down. Equal lengths count as horizontal,
// so (3, 3) gives Right, and so does no movement at all.
Directions DirectionOf(Vec3 way) {
    if (std::abs(way.y) > std::abs(way.x)) return way.y < 0.f ? Directions::Down : Directions::Up;
    return way.x < 0.f ? Directions::Left : Directions::Right;
}

HintPath Between(Vec3 start, Vec3 end) {
    return std::vector<Vec3>{start, end};
}

}  // namespace

Tap::Tap(HintPoint position, bool scaleWhileTap)
    : StandingPrimitive(position, scaleWhileTap ? "Tap_Scaling" : "Tap", Lengths::TAP_ANIM_LENGTH, Clock::GameTime,
                        Follows::Parent) {}

DoubleTap::DoubleTap(HintPoint position, bool /*scaleWhileTap*/)
    : StandingPrimitive(position, "Double_Tap", Lengths::DOUBLE_TAP_ANIM_LENGTH, Clock::GameTime, Follows::Parent) {}

// The clip's name is built from the enumerator's, as in "Circle_ClockWise", so renaming an
// enumerator asks the animator for another clip.
Circle::Circle(HintPoint position, RotationType rotation)
    : StandingPrimitive(position, "Circle_" + EnumName(rotation), Lengths::CIRCLE_ANIM_LENGTH, Clock::GameTime,
                        Follows::Nothing) {}

Shake::Shake(HintPoint position)
    : StandingPrimitive(position, "Shake", Lengths::SHAKE_ANIM_LENGTH, Clock::GameTime, Follows::Parent) {}

// With `Clock::AsSet` the timer obeys `SetUpdate`; steps on `Clock::GameTime` are put back on game
// time by `RunTimerAt`.
Wipe::Wipe(HintPoint position)
    : StandingPrimitive(position, "Wipe", Lengths::WIPE_ANIM_LENGTH, Clock::AsSet, Follows::Parent) {}

Twist::Twist(HintPoint position, RotationType rotation)
    : StandingPrimitive(position, "Twist_" + EnumName(rotation), Lengths::TWIST_ANIM_LENGTH, Clock::AsSet,
                        Follows::Parent) {}

void Twist::Follow(Ref<SceneObject> parent) {
    StandingPrimitive::Follow(parent);
    // There may be no hand yet when a chain calls `SetParent`; `CreateTweens` then does this from
    // the stored `_parent`.
    if (_finger) _finger->SetParent(parent);
}

void Twist::CreateTweens() {
    // The parent may have been set before the step had its hand.
    if (_parent) _finger->SetParent(_parent);
    StandingPrimitive::CreateTweens();
}

Zoom::Zoom(HintPoint position, ZoomType type)
    : StandingPrimitive(position, "Zoom_" + EnumName(type), Lengths::ZOOM_ANIM_LENGTH, Clock::AsSet, Follows::Nothing) {
    OnStepComplete([] { Log::Info("Step Complete"); });
}

void Zoom::CreateTweens() {
    if (_parent) _finger->SetParent(_parent);
    StandingPrimitive::CreateTweens();
}

FingerTutor::Primitive::Point::Point(HintPoint position, Directions direction, float angle)
    : StandingPrimitive(position, "Point_" + EnumName(direction), Lengths::POINT_ANIM_LENGTH, Clock::GameTime,
                        Follows::Parent),
      _angle(angle) {}

void FingerTutor::Primitive::Point::CreateTweens() {
    // Turned before the timer starts, so the hand already has its angle when the step shows it.
    _finger->SetEulerAngle({0.f, 0.f, _angle});
    StandingPrimitive::CreateTweens();
}

Swipe::Swipe(HintPoint position, Directions direction, float angle)
    : StandingPrimitive(position, "Swipe_" + EnumName(direction), Lengths::SWIPE_ANIM_LEENGTH, Clock::GameTime,
                        Follows::Parent),
      _type(SwipeType::Position),
      _angle(angle) {}

// The clip follows the main direction of the way: from (0, 0) to (-5, 2) it is
// "Swipe_Left_Stationary". The tween in `CreateTweens` supplies the movement.
Swipe::Swipe(HintPoint start, HintPoint end)
    : StandingPrimitive(start, "Swipe_" + EnumName(DirectionOf(end - start)) + "_Stationary",
                        Lengths::SWIPE_ANIM_LEENGTH, Clock::AsSet, Follows::Nothing),
      _type(SwipeType::Interval),
      _end(end) {}

void Swipe::Kill() {
    StandingPrimitive::Kill();
    // The hand outlives the step, and would otherwise carry this tilt into the next one.
    if (_finger) _finger->SetEulerAngle(Vec3(0.f));
}

void Swipe::Pause() {
    StandingPrimitive::Pause();
    // The base class pauses the hand alone; without this the step's time and movement would run
    // on.
    _tween.Pause();
}

void Swipe::CreateTweens() {
    if (_type == SwipeType::Position) {
        _finger->SetEulerAngle({0.f, 0.f, _angle});
        StandingPrimitive::CreateTweens();
    } else {
        PlaceHand(_position);
        Run(tween::Move(_finger->Owner(), _end, Lengths::SWIPE_ANIM_LEENGTH));
    }
}

// A hold of 0 stays 0, while -1 becomes `INFINITY_SECONDS`. The listener presses again after each
// loop, as the clips are otherwise started just once, by `Play`.
TapNHold::TapNHold(HintPoint position, float holdSeconds) : _position(position) {
    _duration = holdSeconds < 0.f ? Lengths::INFINITY_SECONDS : holdSeconds;
    _isParentAvaliable = true;
    OnStepComplete([this] { DefineAnimation(); });
}

void TapNHold::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
}

void TapNHold::CreateTweens() {
    Log::Info(fmt::format("{}", _duration));
    RunTimerAt(_position, _duration, Clock::AsSet);
}

// Positions are read once, here, so objects that move later don't bend the path. Every entry must
// refer to an object.
HintPath::HintPath(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) push_back(object->Position());
}

Drag::Drag(HintPath points, float duration, PathType type, PathMode mode)
    : PathPrimitive(std::move(points), duration, type, mode) {}

Drag::Drag(HintPoint start, HintPoint end, float duration, PathType type, PathMode mode)
    : Drag(Between(start, end), duration, type, mode) {}

DragNDrop::DragNDrop(HintPath points, float duration, PathType type, PathMode mode)
    : PathPrimitive(std::move(points), duration, type, mode) {
    OnStepComplete([this] { DefineAnimation(); });
}

// Takes the default path type, `CatmullRom`, where `Drag` defaults to `Linear`.
DragNDrop::DragNDrop(HintPoint start, HintPoint end, float duration) : DragNDrop(Between(start, end), duration) {}

void DragNDrop::Kill() {
    Lengths::KillAndClear(_tween, true);
}

void DragNDrop::Pause() {
    PathPrimitive::Pause();
    _tween.Pause();
}

void DragNDrop::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
}

// Builds its own sequence instead of calling `Run`, because one lap has three parts: press, travel
// and release. Ease, speed and time scale go on the travel; loops and delay go on the whole, so
// every lap presses anew. With a press of 0.3 s and a travel of 1 s, a lap takes 1.6 s.
void DragNDrop::CreateTweens() {
    _tween.Kill();
    const Callback start{this, &DragNDrop::RaiseStart};
    // `Travel` puts the hand on the first point as soon as it is called, so the press before it in
    // the sequence happens there.
    const Tween travel =
        Travel()
            .SetEase(_ease)
            .SetSpeedBased(_speedBased)
            .SetUnscaled(_unscaledTime)
            .OnStart(start)
            .OnUpdate([this] { _onUpdateCallbacks(); })
            .OnWaypointChange({this, [this] { _onUpdateCallbacks(); }})
            .OnComplete([this] { _finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false); });
    _tween = tween::Sequence(this)
                 .SetLink(_finger)
                 .Append(tween::Timer(this, Lengths::TAP_DOWN_ANIM_LENGTH).OnStart(start))
                 .Append(travel)
                 .AppendInterval(Lengths::TAP_DOWN_ANIM_LENGTH)
                 .SetLoops(_loops, _loopType)
                 .SetDelay(_delay)
                 .OnPause([this] { _onPauseCallbacks(); })
                 .OnStepComplete([this] { _onStepCompleteCallbacks(); })
                 .OnComplete([this] { _onCompleteCallbacks(); });
}
