#pragma once

#include "game/salon/tutorial/tutorial_controller.h"

namespace Zelvaro::Map {
class CameraController;
}
class PointerSwitcher;
class ZonePointer;

/// An arrow takes the camera and the doll to another room. Each such stage needs an arrow of its own.
class MoveToRoom : public BeautySalonTutorialStageBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Begin() override;
    void Arrive();

    engine::Ref<Zelvaro::Map::CameraController> _cameraController;
    engine::Ref<PointerSwitcher> _pointerSwitcher;
    engine::Ref<ZonePointer> _zonePointer;
    engine::Ref<engine::SceneObject> _startCameraPoint, _startCharacterPoint, _targetCharacterPointForRoom;
    std::string _roomName;
    std::string _voiceOnMove = "nar_tb_zv-8";

    engine::Ref<RandomCharacter> _selectedCharacter;
};

/// Lets the child enjoy the prize for a mini-game before the tutorial goes on.
class WaitWinPanelClose : public BeautySalonTutorialStageBase {
private:
    void Begin() override;
};
