#pragma once

#include <vector>

#include "engine/scene/component.h"

class Scaling;
namespace Zelvaro::Map {
class CameraController;
}
class GlobalSceneInteractionController;
class HouseButton;
class ICameraProvider;

/// Pulses the place nearest to the middle of the screen when the child has not touched it for a while.
class InactivePlayerMapHelper : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    /// Stops the pulse and starts the wait again.
    void StartTimer();

private:
    void Construct(engine::Ref<ICameraProvider> cameraProvider) { _cameraProvider = cameraProvider; }
    engine::Ref<engine::SceneObject> FindNearestButton() const;

    float _timeToShowHelper = 0.f;
    float _currentTime = 0.f;
    std::vector<engine::Ref<engine::SceneObject>> _buttons;
    engine::Ref<Scaling> _currentScale;
    engine::Ref<ICameraProvider> _cameraProvider;
};

/// While a stored flag asks for it, shows the child to the supermarket and leaves only that to tap.
class SupermarketTutorial : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ForgetTour();
    void FlyToSupermarket();

    engine::Ref<Zelvaro::Map::CameraController> cameraController;
    float _targetSupermarket = 0.f;
    engine::Ref<GlobalSceneInteractionController> _interactionController;
    engine::Ref<HouseButton> _supermarketTransitionButton;
};
