#pragma once

// Ways for a piece to keep up with the finger.

#include "engine/ui/pointer_event.h"
#include "game/flow/features/drag/drag.h"

/// Carries a piece of furniture by the spot where it was taken, so that a tap does not shift it; one fresh from the
/// list is carried by its middle. It never leaves the house, and the lower it stands the further in front it is drawn.
class FurnitureDrag : public Game::Features::DragFeature::Drag {
public:
    void Describe(engine::Fields& fields) override;
    void StartMove() override;
    void Move(engine::Vec3 position) override;

private:
    /// The corners of the area that the piece's origin stays in.
    engine::Vec2 _min{0.f}, _max{0.f};
    /// From the finger to the origin.
    engine::Vec2 _grip{0.f};
};

/// Keeps its object under the finger, from `StartFollow` until `StopFollow`.
class FollowToPointer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

    void StartFollow() { _isFollowing = true; }
    void StopFollow() { _isFollowing = false; }

private:
    bool _isFollowing = false;
};

class StopFollowOnPointerUp : public engine::Component, public engine::IPointerUp {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerUp(engine::PointerEvent&) override;

private:
    engine::Ref<FollowToPointer> _followToPointer;
};
