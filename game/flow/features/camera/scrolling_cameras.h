#pragma once

#include <memory>
#include <optional>

#include "game/flow/contexts/providers.h"
#include "game/flow/features/camera/camera_components.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/flow/scenes/initializable.h"

class RemoteFloatValueSO;

namespace Game::Features::Camera {

/// Base of the components that move a house's camera sideways between the scene's borders. They rest until the scene
/// has been set up.
class BorderedCamera : public engine::Component, public ICameraComponent, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

protected:
    bool HasBorders() const;
    /// How far the view can still go before it shows the outside: left as a negative number, right as a positive.
    float RoomToTheLeft() const;
    float RoomToTheRight() const;
    void MoveCameraTo(float x);

    engine::Ref<IDragService> _dragService;
    engine::Ref<ICameraProvider> _cameraProvider;
    engine::Ref<engine::SceneObject> _leftSceneBorder, _rightSceneBorder, _leftCameraBorder, _rightCameraBorder;

private:
    void Construct(engine::Ref<IDragService> dragService, engine::Ref<ISceneBorderProvider> sceneBorderProvider,
                   engine::Ref<ICameraProvider> cameraProvider);

    engine::Ref<ISceneBorderProvider> _sceneBorderProvider;
};

/// The view follows a finger that slides over the scene, and stands still while something is being dragged.
class SwipeCamera : public BorderedCamera {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    /// A finger already down was pressed while the view was off, and is no swipe.
    void OnEnable() override { _isClickedOnUI = true; }
    void LateUpdate() override;

private:
    void StepInsideBorders();
    void FollowFinger(const engine::Camera& camera);
    /// Where the view is in the next frame of a glide: where it is when there is none.
    float GlidedX() const;
    void Glide();

    std::shared_ptr<RemoteFloatValueSO> _swipeSensitivity;
    engine::Vec2 _startMousePosition{0.f};
    float _startCameraPositionX = 0.f;
    float _aspect = 1.f;
    /// Where the last swipe was heading. Picking something up forgets it, as `CameraFollow` then moves the view.
    std::optional<float> _targetPosition;
    /// This press is no swipe. True at first, so that a finger still down from the scene before moves nothing.
    bool _isClickedOnUI = true;
};

/// Slides the view on, and the dragged thing with it, while that is held near the left or right edge.
class CameraFollow : public BorderedCamera {
public:
    void LateUpdate() override;

    void SetBorders(engine::Ref<engine::SceneObject> leftBorder, engine::Ref<engine::SceneObject> rightBorder);
    /// The drag service has the last word in every frame.
    void SetTarget(engine::Ref<DragFeature::Drag> target) { _currentTarget = target; }
    void UnSelectTarget() { _currentTarget = nullptr; }

private:
    void MoveTowardsSide(bool isRight);

    engine::Ref<DragFeature::Drag> _currentTarget;
};

}  // namespace Game::Features::Camera
