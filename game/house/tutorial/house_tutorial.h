#pragma once

#include <vector>

#include "game/flow/scenes/initializable.h"
#include "game/house/tutorial/tutorial_step.h"

class IGameStateMachine;
class ISoundService;
class UIControllerInteriorEditor;
namespace engine {
class Button;
}

/// The last lesson of the first run: the child furnishes a room a piece at a time, and Tiblo comes to admire it.
class HouseTutorial : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void Update() override;

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<IGameStateMachine> gameStateMachine);
    void ShowFinger(engine::Vec3 position, FingerAnimation animation, float count);
    void OpenPanel();
    void StartSteps();
    void NextStep();
    void FinishTutorial();
    engine::Routine WelcomeTiblo();

    engine::Ref<UIControllerInteriorEditor> _interiorEditor;
    engine::Ref<InteriorItemPanelUI> _itemInPanel;
    engine::Ref<Zelvaro::Finger> _finger;
    /// Opens the panels again for a child who has closed them in the middle of a step.
    engine::Ref<engine::Button> ShowButton;
    engine::Ref<engine::SceneObject> ShowButtonPoint;
    std::vector<engine::Ref<TutorialStep>> _tutorialSteps;
    std::size_t _indexCurrentStep = 0;
    engine::Ref<engine::SceneObject> _tiblo, _tibloTargetPosition;
    engine::Ref<IGameStateMachine> _gameStateMachine;
    engine::Ref<ISoundService> _soundService;
};
