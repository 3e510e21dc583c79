#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/scenes/initializable.h"
#include "game/flow/scenes/scenes.h"

class Scaling;
namespace Zelvaro::Map {
class CameraController;
}
class GlobalSceneInteractionController;
class ISoundService;

/// The map's part in the first-run tutorial: flies to the place that comes next and leaves only that one to tap.
/// When the tutorial is over it says so, once.
class MapCutScene : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    using Pulse = engine::Ref<Scaling>;

    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }
    void GreetFreePlay();
    void ShowAllMap();
    void StartTour(engine::Ref<engine::SceneObject> point, Pulse button, Scenes scene, float moveTime);
    engine::Routine MoveCamera(engine::Ref<engine::SceneObject> point, Pulse button, Scenes scene, float moveTime);
    engine::Routine PopInButtons();
    void StartScaling(Pulse button);

    engine::Ref<Zelvaro::Map::CameraController> cameraController;
    engine::Ref<GlobalSceneInteractionController> _interactionController;
    engine::Ref<engine::SceneObject> _beautySalonPoint, _supermarketPoint, _dollHousePoint;
    Pulse _scalingPlayButtonBeautySalon, _scalingPlayButtonSuperMarket, _scalingPlayButtonDollHouse;
    std::vector<engine::Ref<engine::SceneObject>> _buttons;
    engine::Ref<ISoundService> _soundService;
};
