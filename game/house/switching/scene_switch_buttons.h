#pragma once

// Things to tap that lead to another scene.

#include "engine/render/sprite.h"
#include "engine/ui/pointer_event.h"
#include "game/flow/scenes/scenes.h"
#include "game/interaction/touch/interactive_object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class IGameStateMachine;

/// Leaves through the scene's `SceneSwitcher`: to a fixed scene, or back to where the child came from.
class SceneSwitcherOnClick : public InteractiveObject, public engine::IPointerClick {
public:
    /// Before the switch, so what a handler changes is saved with it.
    engine::Event<> OnClick;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    Scenes Destination() const;

    bool _loadDefaltScene = false;
    Scenes _defaultScene = Scenes::None;
    bool _returnToPreviousScene = true;
    Scenes _targetScene = Scenes::None;
};

/// A UI element that leaves through the scene's `SceneSwitcher`.
class UISceneSwitcherOnClick : public InteractiveObject, public engine::IPointerClick {
public:
    /// After the switch has started and progress has been saved.
    engine::Event<> OnClick;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    /// Works under the input lock too.
    void SwitchScene();
    Scenes NextScene() const { return _nextScene; }

private:
    Scenes _nextScene = Scenes::None;
};

/// Loads its target scene on a tap; needs no `SceneSwitcher`.
class ButtonSceneSwitcher : public engine::Component, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    Scenes TargetScene() const { return _targetScene; }
    void SetTargetScene(Scenes scene) { _targetScene = scene; }

private:
    void Construct(engine::Ref<IGameStateMachine> gameStateMachine) { _gameStateMachine = gameStateMachine; }

    Scenes _targetScene = Scenes::None;
    engine::Ref<IGameStateMachine> _gameStateMachine;
};

/// Loads the scene that the child came from; needs no `SceneSwitcher`.
class ButtonReturnToPreviousScene : public engine::Component, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void Construct(engine::Ref<IGameStateMachine> gameStateMachine) { _gameStateMachine = gameStateMachine; }

    Scenes _defaultScene = Scenes::None;
    engine::Ref<IGameStateMachine> _gameStateMachine;
};

/// Leaves a house through the state that saves its rooms.
class ButtonSceneSwitcherWithSave : public engine::Component, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    Scenes _targetScene = Scenes::None;
};

/// Answers the `Button` on its own object for as long as it is enabled.
class ButtonListener : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnButtonClick() = 0;

private:
    engine::Ref<engine::Button> _button;
};

/// Makes its `Button` load a scene; needs no `SceneSwitcher`.
class UIButtonSceneSwitch : public ButtonListener {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnButtonClick() override;

private:
    Scenes _targetScene = Scenes::None;
};

/// The same for the buttons inside a house.
class ButtonSceneSwitchHouseWithSaveUI : public UIButtonSceneSwitch {
protected:
    void OnButtonClick() override;
};

/// Greys out the plate of a scene button, such as that of the floor the child is already on.
class SwitchSceneButtonUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    bool _isDisabled = false;
    engine::SpritePtr _disabledButtonPlateSprite;
    engine::Ref<engine::Image> _buttonPlateImage;
    engine::Ref<engine::Text> _buttonPlateText;
    engine::Color _disabledButtonPlateTextColor;
};

/// Tells whoever cares that the scene's menu button was pressed.
class PauseMenuButton : public engine::Component {
public:
    static inline engine::Event<> OnClickMenuButton;

    void Describe(engine::Fields& fields) override;
    void Click() { OnClickMenuButton(); }
};
