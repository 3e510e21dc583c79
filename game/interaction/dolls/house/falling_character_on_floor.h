#pragma once

#include "engine/tween/tween.h"
#include "game/interaction/touch/interection.h"

namespace Game::Features::DragFeature {
class Drag;
}
class Placeholder;
class ISoundService;

/// Drops a doll that was let go to the floor below her, in front of any furniture that stands there. With no floor
/// below, she goes back to where she last landed.
class FallingCharacterOnFloor : public Interection {
public:
    /// A fall long enough to be heard has ended.
    engine::Event<> OnMoveComplete;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStopMovingAction();
    void EndFall() { _fall.Kill(); }

private:
    void Construct(engine::Ref<ISoundService> soundService);
    void FindFloorBelow(engine::Vec2 origin);
    void StepInFrontOfFurniture();
    bool HasTarget() const;
    void Fall();
    void Land();

    engine::Ref<Placeholder> _currentPlaceHolder;
    /// Taken off the length of the search for furniture, so that it reaches a little past the floor.
    float _offsetY = -0.5f;
    engine::Ref<Game::Features::DragFeature::Drag> _drag;
    engine::Vec3 _targetPoint{0.f};
    int _targetLayerMaskObstacle = 1 << 14;
    int _targetLayerMaskPlaceHolder = 1 << 16;
    engine::Ref<ISoundService> _soundService;
    /// Where to look from when she was let go below the floor.
    engine::Vec3 _offsetUpCheck{0.f};
    engine::Tween _fall;
};
