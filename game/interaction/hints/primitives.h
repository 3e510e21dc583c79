#pragma once

// The steps that a finger hint is made of. Make each with std::make_shared and hand it to a FingerTutorial.

#include <vector>

#include "game/interaction/hints/tutorial_primitive.h"

ENGINE_ENUM(RotationType, ClockWise, CounterClockWise);
ENGINE_ENUM(ZoomType, In, Out);
/// The hand never turns along its path, so all modes look alike.
ENGINE_ENUM(PathMode, Ignore, Full3D, TopDown2D, Sidescroller2D);

/// A step that loops one clip in one place for the clip's length.
template <class T>
class StandingPrimitive : public TutorialPrimitiveBase<T> {
protected:
    using Clock = TutorialPrimitive::Clock;
    enum class Follows { Nothing, Parent };

    /// `length` is read when the step plays: the table may not be filled yet.
    StandingPrimitive(HintPoint position, std::string clip, const float& length, Clock clock, Follows follows)
        : _position(position), _clip(std::move(clip)), _length(length), _clock(clock) {
        this->_isParentAvaliable = follows == Follows::Parent;
    }
    void DefineAnimation() override { this->LoopClip(_clip); }
    void CreateTweens() override { this->RunTimerAt(_position, _length, _clock); }

    engine::Vec3 _position;

private:
    std::string _clip;
    const float& _length;
    Clock _clock;
};

class Tap : public StandingPrimitive<Tap> {
public:
    explicit Tap(HintPoint position, bool scaleWhileTap = false);
};

class DoubleTap : public StandingPrimitive<DoubleTap> {
public:
    explicit DoubleTap(HintPoint position, bool scaleWhileTap = false);
};

class Circle : public StandingPrimitive<Circle> {
public:
    Circle(HintPoint position, RotationType rotation);
};

class Shake : public StandingPrimitive<Shake> {
public:
    explicit Shake(HintPoint position);
};

class Wipe : public StandingPrimitive<Wipe> {
public:
    explicit Wipe(HintPoint position);
};

/// `SetParent` also makes the hand a child of the parent.
class Twist : public StandingPrimitive<Twist> {
public:
    Twist(HintPoint position, RotationType rotation);

private:
    void Follow(engine::Ref<engine::SceneObject> parent) override;
    void CreateTweens() override;
};

/// `SetParent` only makes the hand a child of the parent.
class Zoom : public StandingPrimitive<Zoom> {
public:
    Zoom(HintPoint position, ZoomType type);

private:
    void Follow(engine::Ref<engine::SceneObject> parent) override { _parent = parent; }
    void CreateTweens() override;
};

namespace FingerTutor::Primitive {

class Point : public StandingPrimitive<Point> {
public:
    Point(HintPoint position, WEQ_Tutorials::Directions direction, float angle = 0.f);

private:
    void CreateTweens() override;

    float _angle;
};

}  // namespace FingerTutor::Primitive

class Swipe : public StandingPrimitive<Swipe> {
public:
    enum class SwipeType { Position, Interval };

    /// The clip alone makes the movement.
    Swipe(HintPoint position, WEQ_Tutorials::Directions direction, float angle = 0.f);
    /// The hand travels between the two.
    Swipe(HintPoint start, HintPoint end);
    void Kill() override;
    void Pause() override;

private:
    void CreateTweens() override;

    SwipeType _type;
    float _angle = 0.f;
    engine::Vec3 _end{};
};

class TapNHold : public TutorialPrimitiveBase<TapNHold> {
public:
    /// A negative time holds on and on.
    TapNHold(HintPoint position, float holdSeconds);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    engine::Vec3 _position;
};

/// The points of a hint's path, given as such or as the objects that are there now.
struct HintPath : std::vector<engine::Vec3> {
    HintPath(std::vector<engine::Vec3> points) : vector(std::move(points)) {}
    HintPath(const std::vector<engine::Ref<engine::SceneObject>>& objects);
};

/// A step that takes the hand along a path.
template <class T>
class PathPrimitive : public TutorialPrimitiveBase<T> {
public:
    T& SetPathType(engine::PathType type) { return _pathType = type, this->Self(); }
    T& SetPathMode(PathMode mode) { return _pathMode = mode, this->Self(); }

protected:
    PathPrimitive(HintPath points, float duration, engine::PathType type, PathMode mode)
        : _points(std::move(points)), _pathType(type), _pathMode(mode) {
        this->_duration = duration;
    }
    /// Puts the hand on the first point, and returns its way from there.
    engine::Tween Travel() {
        this->PlaceHand(_points.at(0));
        return engine::tween::Path(this->_finger->Owner(), _points, this->_duration, _pathType);
    }

private:
    std::vector<engine::Vec3> _points;
    engine::PathType _pathType;
    PathMode _pathMode;
};

/// Pressed all the way.
class Drag : public PathPrimitive<Drag> {
public:
    Drag(HintPath points, float duration, engine::PathType type = engine::PathType::Linear,
         PathMode mode = PathMode::Full3D);
    Drag(HintPoint start, HintPoint end, float duration, engine::PathType type = engine::PathType::Linear,
         PathMode mode = PathMode::Full3D);

private:
    void DefineAnimation() override { LoopClip("Tap_Down_Idle"); }
    void CreateTweens() override { Run(Travel()); }
};

/// Presses, travels and lets go.
class DragNDrop : public PathPrimitive<DragNDrop> {
public:
    DragNDrop(HintPath points, float duration, engine::PathType type = engine::PathType::CatmullRom,
              PathMode mode = PathMode::Full3D);
    DragNDrop(HintPoint start, HintPoint end, float duration);
    /// Jumps to the end first, if the step has one, which runs its completion callbacks.
    void Kill() override;
    void Pause() override;

private:
    void DefineAnimation() override;
    void CreateTweens() override;
};
