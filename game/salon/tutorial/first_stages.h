#pragma once

#include "core/audio/playing_sound.h"
#include "game/salon/tutorial/tutorial_controller.h"

namespace engine {
class Animator;
}
class CameraControllerWithDragItems;
class CharacterCard;
class CharacterPanelButton;
class SceneSwitcherOnClick;

/// Tiblo says hello, and shows the way through the card panel to making a doll.
class TibloWelcome : public BeautySalonTutorialStageBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnDisable() override;

private:
    void Begin() override;
    engine::Routine Welcome();
    void PointAtPanelButton();
    void OnPanelOpened();
    void PointAtAddButton();
    void OnAddPressed();
    void PointAt(engine::Ref<engine::SceneObject> button);
    void Say(const std::string& line, engine::Callback then);

    engine::Ref<engine::Animator> _tibloAnimator;
    engine::Ref<CharacterPanelButton> _openCharacterPanelButton;
    engine::Ref<SceneSwitcherOnClick> _addCharacterButton;
    PlayingSound _playingSound;
};

/// The new doll is pulled off her card into the room.
class CharacterSwipeUp : public BeautySalonTutorialStageBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Begin() override;
    engine::Routine ShowCard();
    void OnDollReleased(engine::Ref<engine::SceneObject>);

    int _tutorialStep = 2;
    engine::Ref<CameraControllerWithDragItems> _cameraController;
    /// Where the room ends meanwhile. The next stage's room has to fit in.
    engine::Ref<engine::SceneObject> _rightPosTutorial;
    engine::Ref<engine::SceneObject> _rightBorderScene;

    engine::Ref<CharacterCard> _selectedCard;
    engine::Ref<RandomCharacter> _selectedCharacter;
};
