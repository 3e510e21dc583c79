#pragma once

// Tweens: a value carried from where it is to somewhere else over time. A tween starts in the next tween update, from
// the value it finds then, and is dropped without a word when its target is destroyed (but not when it is switched
// off). See docs/motion.md.

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenState;

ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental);
ENGINE_ENUM(PathType, Linear, CatmullRom);
/// A relative rotation always turns by the full amount.
ENGINE_ENUM(RotateMode, Shortest, Beyond360);

/// A handle to a tween or a sequence. Every call on an empty one, or one that has ended, is harmless.
class Tween {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const;
    /// Waits once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// -1 for ever. Each way of a yoyo counts as one loop.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The end value is an amount to add to the start.
    Tween SetRelative(bool relative = true) const;
    /// The duration is a speed in units a second. Has no effect inside a sequence.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// Runs on real time, also while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    /// What tween::Kill finds it by, and what it dies with.
    Tween SetTarget(Ref<const Object> target) const;
    /// One more thing to die with.
    Tween SetLink(Ref<const Object> owner) const;

    // Each replaces the callback set before.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnStepComplete(Callback callback) const;
    Tween OnPause(Callback callback) const;
    /// Of a path; the place it starts from is waypoint 0.
    Tween OnWaypointChange(Action<int> callback) const;
    Tween OnComplete(Callback callback) const;

    // For a sequence. A tween that is put in is from then on played by the sequence alone.
    Tween Append(Tween tween) const;
    /// Starts together with what was put in last: a tween, a callback or an interval.
    Tween Join(Tween tween) const;
    Tween Insert(float atSeconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float atSeconds, Callback callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Jumps to the end and runs the completion callback. An endless tween has no end, and goes on.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Neither ended nor killed; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    int CompletedLoops() const;
    /// For `co_await`: over when the tween has ended or was killed.
    Wait Completion() const;

    bool operator==(const Tween& other) const { return _state == other._state; }

private:
    template <class Field, class Value>
    Tween With(Field TweenState::*field, Value value) const;

    Ref<TweenState> _state;
};

namespace tween {

using Target = Ref<const Object>;

// In the world, unless they say Local.
Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveX(Ref<SceneObject> object, float to, float seconds);
Tween MoveY(Ref<SceneObject> object, float to, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds);
Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds);
Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds);
/// Adds to whatever else moves the object, so that several can run at once.
Tween AdditiveMoveBy(Ref<SceneObject> object, Vec3 by, float seconds);
/// From where the object is through the points, at an even speed before easing.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

// Springs out by `punch` and settles back, swinging `vibrato` times a second; `elasticity` (0 to 1) is how far it
// swings past the start. These four work on the local pose.
Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
/// `randomness` is how many degrees each jolt may stray from straight back.
Tween ShakePosition(Ref<SceneObject> object, float seconds, float strength = 1.f, int vibrato = 10,
                    float randomness = 90.f);

/// Linear unless given an ease. Without a target it dies once the targets of all its tweens are gone.
Tween Sequence(Target target = nullptr);
/// Moves nothing: it is there for its length and its callbacks.
Tween Timer(Target target, float seconds);
Tween DelayedCall(Target target, float seconds, Callback callback, bool realTime = true);
/// Hands a number running between the two to `apply`.
Tween Value(Target target, float from, float to, float seconds, Action<float> apply);

/// Returns how many tweens of this target there were. Those inside a sequence go by the sequence's target.
int Kill(Target target, bool complete = false);
/// Returns how many were playing.
int PauseAll();
std::vector<Tween> PausedTweens();
int ActiveCount();

namespace detail {
Tween To(Target target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

inline Vec4 Pack(float value) {
    return {value, 0.f, 0.f, 0.f};
}
inline Vec4 Pack(Vec2 value) {
    return {value, 0.f, 0.f};
}
inline Vec4 Pack(Vec3 value) {
    return {value, 0.f};
}
inline Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}
template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}
}  // namespace detail

/// Any float, Vec2, Vec3 or Color. `get` and `set` are only called while the target lives.
template <class T, class Get, class Set>
Tween To(Target target, Get get, Set set, T to, float seconds) {
    return detail::To(
        target, [get] { return detail::Pack(T(get())); }, [set](Vec4 value) { set(detail::Unpack<T>(value)); },
        detail::Pack(to), seconds);
}

/// Of a renderer, an image or a text.
template <class T>
Tween Tint(Ref<T> thing, Color to, float seconds) {
    return To(
        thing, [thing] { return thing->GetColor(); }, [thing](Color color) { thing->SetColor(color); }, to, seconds);
}

/// The alpha of the same, or of a canvas group.
template <class T>
Tween Fade(Ref<T> thing, float to, float seconds) {
    if constexpr (requires { thing->GetColor(); }) {
        return To(
            thing, [thing] { return thing->GetColor().a; },
            [thing](float alpha) { thing->SetColor(thing->GetColor().WithAlpha(alpha)); }, to, seconds);
    } else {
        return To(
            thing, [thing] { return thing->Alpha(); }, [thing](float alpha) { thing->SetAlpha(alpha); }, to, seconds);
    }
}

template <class T>
Tween FillAmount(Ref<T> image, float to, float seconds) {
    return To(
        image, [image] { return image->FillAmount(); }, [image](float fill) { image->SetFillAmount(fill); }, to,
        seconds);
}

template <class T>
Tween OrthoSize(Ref<T> camera, float to, float seconds) {
    return To(
        camera, [camera] { return camera->OrthographicSize(); },
        [camera](float size) { camera->SetOrthographicSize(size); }, to, seconds);
}

// Of a RectTransform. Like the other moves, their target is its object.
template <class T>
Tween AnchorPos(Ref<T> rect, Vec2 to, float seconds) {
    return To(
        rect->Owner(), [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, to, seconds);
}
template <class T>
Tween AnchorPosX(Ref<T> rect, float to, float seconds) {
    return To(
        rect->Owner(), [rect] { return rect->AnchoredPosition().x; },
        [rect](float x) {
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        },
        to, seconds);
}
template <class T>
Tween AnchorPosY(Ref<T> rect, float to, float seconds) {
    return To(
        rect->Owner(), [rect] { return rect->AnchoredPosition().y; },
        [rect](float y) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        to, seconds);
}
template <class T>
Tween SizeDelta(Ref<T> rect, Vec2 to, float seconds) {
    return To(
        rect->Owner(), [rect] { return rect->SizeDelta(); }, [rect](Vec2 size) { rect->SetSizeDelta(size); }, to,
        seconds);
}

}  // namespace tween
}  // namespace engine
