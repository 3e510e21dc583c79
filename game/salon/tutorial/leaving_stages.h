#pragma once

// The stages that send the child out through the front door. Each ends with the scene, when the map is loaded.

#include <vector>

#include "game/salon/tutorial/tutorial_controller.h"
#include "game/supermarket/goods/goods.h"

namespace Zelvaro::BeautySalonRework {
class Door;
}
class CameraPositionSaver;
class UISceneSwitcherOnClick;

/// Tiblo says where to go, and then the door opens. Its button is the only thing that can be touched.
class LeavingTutorialStage : public BeautySalonTutorialStageBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnDisable() override;

protected:
    void SendOut(const std::string& step, const std::string& line);
    virtual void OnLeaving();

    engine::Ref<engine::SceneObject> _cloud;

private:
    engine::Routine OpenDoorAfter(std::string line);

    engine::Ref<engine::SceneObject> _tiblo, _pointNearDoor;
    engine::Ref<Zelvaro::BeautySalonRework::Door> _door;
    /// Authored hidden, so that the scene's lock misses it.
    engine::Ref<UISceneSwitcherOnClick> _transitionButton;
    engine::Ref<CameraPositionSaver> _cameraPositionSaver;
};

/// Off to the supermarket, with a shopping list that is stored for it.
class TutorialSupermarket : public LeavingTutorialStage {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Begin() override;
    void OnLeaving() override;

    std::vector<Goods> _listOrderSupermarket;
};

/// Off to the child's own house.
class TutorialDollHouse : public LeavingTutorialStage {
private:
    void Begin() override;
};
