#pragma once

// The stages in which the doll is taken to a mini-game's door. Each ends with the scene, when the door opens.

#include "game/salon/tutorial/tutorial_controller.h"

namespace Zelvaro::BeautySalonRework {
class SceneTransition;
}
class CameraControllerWithDragItems;
class DollyBeautySalon;
class UISceneSwitcherOnClick;

/// The hand sweeps from the doll to the door until she stands there; then she cannot be taken away again.
class DoorTutorialStage : public BeautySalonTutorialStageBase {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnDisable() override;

protected:
    /// What the statistics call the stage, the doll's arrival and the opening of the door.
    struct Reports {
        const char *step, *arrived, *opened;
    };

    explicit DoorTutorialStage(Reports reports) : _reports(reports) {}

    /// For a stage that plays in a room cut short on the right.
    void DescribeShorterRoom(engine::Fields& fields);
    virtual engine::Ref<RandomCharacter> ChooseDoll() const;
    virtual void OnDoorOpened();

    engine::Ref<Zelvaro::BeautySalonRework::SceneTransition> _door;
    engine::Ref<UISceneSwitcherOnClick> _doorButton;
    bool _hidesHandNearDoor = true;

private:
    void Begin() override;
    engine::Routine Lead();
    void Sweep();
    void OnPress(engine::Ref<engine::SceneObject> pressed);
    void OnRelease(engine::Ref<engine::SceneObject>);
    void OnDollAtDoor();
    void StopFollowingTouches();

    Reports _reports;
    engine::Ref<CameraControllerWithDragItems> _cameraController;
    engine::Ref<engine::SceneObject> _rightPosTutorial, _rightBorderScene;

    engine::Ref<RandomCharacter> _selectedCharacter;
    engine::Ref<DollyBeautySalon> _selectedDolly;
    bool _enableCharacterPosChecker = false;
};

namespace Zelvaro::BeautySalonRework {

class CharacterHairSalon : public DoorTutorialStage {
public:
    CharacterHairSalon() : DoorTutorialStage({"drag_to_hair_pos", "CharacterSetInHairSalonZone", "OpenHairSalon"}) {}

    void Describe(engine::Fields& fields) override;
};

}  // namespace Zelvaro::BeautySalonRework

class CharacterDressing : public DoorTutorialStage {
public:
    CharacterDressing() : DoorTutorialStage({"drag_to_clothes_pos", "CharacterSetInDressingZone", "OpenDressing"}) {}

    void Describe(engine::Fields& fields) override;

private:
    void OnDoorOpened() override;

    /// The stage to come back to.
    int _tutorialStep = 3;
};

class TutorialNailSalon : public DoorTutorialStage {
public:
    TutorialNailSalon();

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<RandomCharacter> ChooseDoll() const override { return NewestDoll(); }
    void OnDoorOpened() override;
};
