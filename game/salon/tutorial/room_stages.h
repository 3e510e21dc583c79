#pragma once

#include "game/salon/tutorial/tutorial_controller.h"

namespace Zelvaro::Map {
class CameraController;
}
class PointerSwitcher;
class ZonePointer;

/// An arrow takes the camera and the doll to another room. Each such stage needs an arrow of its own; with a hand,
/// the hand taps it.
class MoveToRoom : public BeautySalonTutorialStageBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Begin() override;
    void Arrive();
    /// The hand taps the arrow once it is up.
    engine::Routine PointAtArrow();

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
    /// With a hand, the hand then taps the panel's close button.
    engine::Routine PointAtClose(engine::Ref<engine::SceneObject> close);
};
