#pragma once

#include "engine/tween/tween.h"
#include "game/flow/features/drag/drag.h"
#include "game/house/common/action.h"
#include "game/interaction/touch/interection.h"

class Placeholder;

/// Makes a toy that is let go drop onto the shelf, table or floor below it. On the floor it comes to rest in front of
/// any furniture in its way. With nothing below it goes back to where it last landed, or stays where it is.
class FallingObject : public Interection, public IAction {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Action() override;

private:
    static constexpr int kFurnitureLayer = 14;
    static constexpr int kSupportLayer = 16;

    void FindSupport();
    void StepInFrontOfFurniture();
    void Land();
    void Catch();

    engine::Ref<Game::Features::DragFeature::Drag> _drag;
    engine::Ref<Placeholder> _currentPlaceHolder;
    engine::Vec3 _targetPoint{0.f};
    engine::Ease _ease = engine::Ease::InBack;
    int _targetLayerMaskObstacle = 1 << kFurnitureLayer;
    int _targetLayerMaskPlaceHolder = 1 << kSupportLayer;
    engine::Tween _fall;
};
