// The tweens that move something: values, paths, punches and shakes.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/tween/tween_state.h"

namespace engine::tween {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

/// One of an object's vectors.
struct Property {
    Getter get;
    Setter set;
};
constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property kAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Property kLocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};

// How finely a curve between two waypoints is measured. More steps make the speed along it more
// even, for a longer distance table.
constexpr int kStepsPerCurve = 16;

// Blends from what `get` returns in `Begin` to `to`. The start is not known before then, so `to`
// may still be an offset until `Begin` has made it a goal.
class ValueTween final : public TweenState {
public:
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 to;
    bool shortestTurn = false;

protected:
    float Begin() override {
        _from = get();
        // Rewrites `to` itself, so a second `Begin` on the same state would add the start twice. A
        // relative turn is taken as given, never shortened.
        if (relative) {
            to += _from;
        } else if (shortestTurn) {
            // Puts the goal on the near side of the start: from 350 to 10 degrees becomes 350 to
            // 370, a turn of 20 onward instead of 340 back.
            for (int axis = 0; axis < 3; ++axis) to[axis] = _from[axis] + DeltaAngle(_from[axis], to[axis]);
        }
        return glm::distance(_from, to);
    }
    void Apply(float share, int rounds, Notify) override {
        // Each finished round moves the value on by the whole way: from 10 to 14, a share of 0.5
        // with 2 rounds gives 10 + 2.5 * 4 = 20.
        share += static_cast<float>(rounds);
        // The goal is set exactly, without the rounding of a blend. The blend is unclamped because
        // rounds, and eases such as Back, go beyond 1.
        const Vec4 value = share == 1.f ? to : LerpUnclamped(_from, to, share);
        set(value);
    }

private:
    Vec4 _from;
};

/// Base of the tweens that take one vector of an object along a way of their own.
class PropertyTween : public TweenState {
public:
    PropertyTween(Ref<SceneObject> object, Property property) : _object(object), _property(property) {}
    // `Get` and `Set` follow the reference without a test, so this must have been false before
    // either is called.
    bool IsOrphaned() const override { return !_object || TweenState::IsOrphaned(); }

protected:
    Vec3 Get() const { return ((*_object).*_property.get)(); }
    void Set(Vec3 value) const { ((*_object).*_property.set)(value); }

private:
    Ref<SceneObject> _object;
    Property _property;
};

// Moves along waypoints at a pace set by distance, not by the number of points. `Begin` measures
// the path into a table, `StepAt` turns a distance into a step by that table, and `At` turns a
// step into a place.
class PathTween final : public PropertyTween {
public:
    PathTween(Ref<SceneObject> object, Property property, std::vector<Vec3> points, PathType type)
        : PropertyTween(object, property),
          _waypoints(std::move(points)),
          _steps(type == PathType::Linear ? 1 : kStepsPerCurve) {}

protected:
    float Begin() override {
        const Vec3 start = Get();
        // The points are shifted before the start is put in front of them, as the start is already
        // in place.
        if (relative) {
            for (Vec3& point : _waypoints) point += start;
        }
        // Always, so that waypoint N is the Nth point given, wherever the object stands.
        _waypoints.insert(_waypoints.begin(), start);
        _distances.push_back(0.f);
        // Entry n is the way from the start to step n. Three points on a curve make 3 * 16 = 48
        // steps and 49 entries; with no points there is the one entry 0, and the object stays put.
        for (int step = 1; step <= Last() * _steps; ++step) {
            _distances.push_back(_distances.back() + glm::distance(At(float(step - 1)), At(float(step))));
        }
        return _distances.back();
    }

    void Apply(float share, int rounds, Notify notify) override {
        // The clamp keeps an ease that overshoots from leaving the path.
        const float step = StepAt(Clamp01(share) * _distances.back());
        // Each finished round begins where the one before ended, so the path is shifted by the way
        // from its first to its last point.
        Set(At(step) + (_waypoints.back() - _waypoints.front()) * static_cast<float>(rounds));

        // On a curve, step 40 has passed waypoint 40 / 16 = 2. On the way back from 2, step 20.5
        // rounds up to 2 still, and only step 16 reaches 1.
        const int passed = static_cast<int>(step) / _steps;
        // Going back along the path, a waypoint is reached from its far side.
        const int reached = passed < _reached ? (static_cast<int>(std::ceil(step)) + _steps - 1) / _steps : passed;
        // Goes one waypoint at a time, so that a long frame skips none. A callback may kill the
        // tween or destroy its object, so both are tested before each. Without notice the count
        // still advances, and those waypoints are not reported later.
        while (_reached != reached && !IsKilled() && !IsOrphaned()) {
            _reached += _reached < reached ? 1 : -1;
            if (notify == Notify::Yes)
                Guarded(target.Get(), "a tween's callback", [this] { onWaypointChange(_reached); });
        }
    }

    // At -1, the next `Apply` reports waypoint 0 again; at the last waypoint, a way back begins
    // without reporting it twice.
    void Wrap(bool toStart) override { _reached = toStart ? -1 : Last(); }

private:
    int Last() const { return static_cast<int>(_waypoints.size()) - 1; }

    // With distances 0, 2 and 6, a distance of 5 gives 1 + (5 - 2) / (6 - 2) = 1.75. `upper_bound`
    // passes over equal entries, which repeated points cause, so the two entries blended between
    // always differ.
    float StepAt(float distance) const {
        const auto next = std::upper_bound(_distances.begin(), _distances.end(), distance);
        const auto step = static_cast<float>(next - _distances.begin() - 1);
        return next == _distances.end() ? step : step + InverseLerp(next[-1], *next, distance);
    }

    Vec3 At(float step) const {
        const float along = step / static_cast<float>(_steps);
        const int i = static_cast<int>(along);
        // The end has no following point to blend towards, and reading one would run past the
        // vector.
        if (i >= Last()) return _waypoints.back();
        const float t = along - static_cast<float>(i);
        const Vec3 b = _waypoints[i], c = _waypoints[i + 1];
        if (_steps == 1) return Lerp(b, c, t);
        // A Catmull-Rom curve needs a neighbour on either side. At the ends of the path one is
        // made by mirroring, so that the curve runs out straight.
        const Vec3 a = i > 0 ? _waypoints[i - 1] : 2.f * b - c;
        const Vec3 d = i + 1 < Last() ? _waypoints[i + 2] : 2.f * c - b;
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    std::vector<Vec3> _waypoints;
    int _steps;
    /// From the start to the end of each step.
    std::vector<float> _distances;
    int _reached = -1;
};

/// Swings through offsets from the start value, each swing longer than the one before, and ends where it began.
class SwingTween final : public PropertyTween {
public:
    SwingTween(Ref<SceneObject> object, Property property, std::vector<Vec3> offsets)
        : PropertyTween(object, property), _offsets(std::move(offsets)) {
        // Each swing is eased by itself in `Apply`, so an ease over the whole would bend the time
        // twice.
        ease = Ease::Linear;
        // The last swing leads back to the start value.
        _offsets.emplace_back(0.f);
    }

protected:
    float Begin() override {
        _start = Get();
        return duration;
    }
    void Apply(float share, int, Notify) override {
        // Swing n lasts n + 1 beats.
        const std::size_t count = _offsets.size();
        // Four swings take 1 + 2 + 3 + 4 = 10 beats. At a share of 0.5, 5 beats have passed: the
        // first two swings use up 3, and the third is 2 / 3 through.
        float beats = Clamp01(share) * static_cast<float>(count * (count + 1) / 2);
        std::size_t swing = 0;
        while (swing + 1 < count && beats > static_cast<float>(swing + 1)) beats -= static_cast<float>(++swing);
        const Vec3 from = swing > 0 ? _offsets[swing - 1] : Vec3(0.f);
        Set(_start + Lerp(from, _offsets[swing], Eased(Ease::OutQuad, beats / static_cast<float>(swing + 1))));
    }

private:
    std::vector<Vec3> _offsets;
    Vec3 _start;
};

/// A tween of nothing at all is the caller's bug, and should show where it is made.
template <class State, class... Arguments>
Tween LaunchOn(Ref<SceneObject> object, float seconds, Arguments... arguments) {
    return TweenState::Launch(std::make_unique<State>(object, std::move(arguments)...), &*object, seconds);
}

/// `axes` is 1 for those that the tween moves and 0 for those it leaves to others.
Tween ToVector(Ref<SceneObject> object, Property property, Vec3 to, float seconds, Vec3 axes = Vec3(1.f),
               bool shortestTurn = false) {
    auto state = std::make_unique<ValueTween>();
    // The axes left alone read as 0 here and in `to`, so they add nothing to the distance that
    // `Begin` returns.
    state->get = [=] { return Vec4(((*object).*property.get)() * axes, 0.f); };
    state->set = [=](Vec4 value) {
        if (!object) return;
        // Read afresh at each step, so that a `MoveX` and a `MoveY` can run on one object together
        // without undoing each other.
        const Vec3 kept = axes == Vec3(1.f) ? Vec3(0.f) : ((*object).*property.get)() * (1.f - axes);
        ((*object).*property.set)(Vec3(value) + kept);
    };
    state->to = Vec4(to * axes, 0.f);
    state->shortestTurn = shortestTurn;
    return TweenState::Launch(std::move(state), &*object, seconds);
}

Tween ToAxis(Ref<SceneObject> object, Property property, int axis, float to, float seconds) {
    Vec3 axes(0.f);
    axes[axis] = 1.f;
    return ToVector(object, property, Vec3(to), seconds, axes);
}

// `vibrato` counts swings per second, rounded down: 10 over 0.35 seconds gives 3. At least two are
// needed, one out and one back.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

// Makes one offset fewer than the swings, as `SwingTween` adds the return. With 4 swings and an
// elasticity of 0.5, the punch is scaled by 1, -0.375 and 0.5; with 0 it never passes to the far
// side of the start.
Tween Punch(Ref<SceneObject> object, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < count; ++i) {
        const float left = 1.f - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch * left * (i % 2 == 0 ? 1.f : -Clamp01(elasticity)));
    }
    return LaunchOn<SwingTween>(object, seconds, property, std::move(offsets));
}

}  // namespace

Tween detail::To(Target target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    auto state = std::make_unique<ValueTween>();
    state->get = std::move(get);
    state->set = std::move(set);
    state->to = to;
    return TweenState::Launch(std::move(state), target, seconds);
}

Tween Value(Target target, float from, float to, float seconds, Action<float> apply) {
    return To(
        target, [from] { return from; }, std::move(apply), to, seconds);
}

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return ToVector(object, kPosition, to, seconds);
}
Tween MoveX(Ref<SceneObject> object, float to, float seconds) {
    return ToAxis(object, kPosition, 0, to, seconds);
}
Tween MoveY(Ref<SceneObject> object, float to, float seconds) {
    return ToAxis(object, kPosition, 1, to, seconds);
}
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds) {
    return ToVector(object, kLocalPosition, to, seconds);
}
Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds) {
    return ToAxis(object, kLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds) {
    return ToAxis(object, kLocalPosition, 1, to, seconds);
}

// Blends a running total from 0 and adds only what is new since the last step: a total going from
// 1.5 to 2 moves the object by 0.5. Other movement of the object in the meantime is therefore
// kept.
Tween AdditiveMoveBy(Ref<SceneObject> object, Vec3 by, float seconds) {
    const auto add = [object, added = Vec4(0.f)](Vec4 total) mutable {
        object->SetPosition(object->Position() + Vec3(total - std::exchange(added, total)));
    };
    return detail::To(
        &*object, [] { return Vec4(0.f); }, add, {by, 0.f}, seconds);
}

Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, PathType type) {
    return LaunchOn<PathTween>(object, seconds, kPosition, std::move(points), type);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return ToVector(object, kScale, to, seconds);
}
Tween Scale(Ref<SceneObject> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds, RotateMode mode) {
    return ToVector(object, kAngles, degrees, seconds, Vec3(1.f), mode == RotateMode::Shortest);
}

// Works on the local position, so a parent that moves meanwhile carries the swing along.
Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalAngles, punch, seconds, vibrato, elasticity);
}

// Swings in the XY plane, each shorter than the last: with 4 swings, the reaches are 1, 0.75 and
// 0.5 of `strength`, then the return.
Tween ShakePosition(Ref<SceneObject> object, float seconds, float strength, int vibrato, float randomness) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i + 1 < count; ++i) {
        const float reach = strength * (1.f - static_cast<float>(i) / static_cast<float>(count));
        offsets.emplace_back(std::cos(angle * kDegToRad) * reach, std::sin(angle * kDegToRad) * reach, 0.f);
        // Turns to about the opposite side; a `randomness` of 0 keeps the whole shake on one line.
        angle += 180.f + Random::Range(-randomness, randomness);
    }
    return LaunchOn<SwingTween>(object, seconds, kLocalPosition, std::move(offsets));
}

}  // namespace engine::tween
