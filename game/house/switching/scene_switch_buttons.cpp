/*
 * Turns a tap into a scene change by one of two routes. The classes built on InteractiveObject
 * raise SceneSwitcher::LoadScene, so they depend on an enabled switcher in the scene, which
 * announces the end of the scene before it loads the next. The other scene buttons enter
 * LoadLevelState or SaveEnvironment on the IGameStateMachine directly and do not raise
 * OnFinishScene themselves. SwitchSceneButtonUI only alters looks, and PauseMenuButton only raises
 * a static event.
 */
#include "game/house/switching/scene_switch_buttons.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/container/di_container.h"
#include "game/flow/states/load_level_state.h"
#include "game/flow/states/simple_states.h"
#include "game/flow/states/state.h"
#include "game/house/switching/scene_switcher.h"

using namespace engine;

ENGINE_COMPONENT(SceneSwitcherOnClick);
ENGINE_COMPONENT(UISceneSwitcherOnClick);
ENGINE_COMPONENT(ButtonSceneSwitcher);
ENGINE_COMPONENT(ButtonReturnToPreviousScene);
ENGINE_COMPONENT(ButtonSceneSwitcherWithSave);
ENGINE_COMPONENT(UIButtonSceneSwitch);
ENGINE_COMPONENT(ButtonSceneSwitchHouseWithSaveUI);
ENGINE_COMPONENT(SwitchSceneButtonUI);
ENGINE_COMPONENT(PauseMenuButton);

namespace {

// Two cases end in the fallback: a previous scene whose name does not parse, and one that parses
// to None. The fallback may itself be None, so the result can be None too.
Scenes PreviousSceneOr(Scenes fallback) {
    const Scenes previous = SceneSwitcher::PreviousScene().value_or(Scenes::None);
    return previous == Scenes::None ? fallback : previous;
}

}  // namespace

void SceneSwitcherOnClick::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Optional("_loadDefaltScene", _loadDefaltScene);
    fields.Optional("_defaultScene", _defaultScene);
    fields.Optional("_returnToPreviousScene", _returnToPreviousScene);
    fields.Optional("_targetScene", _targetScene);
}

void SceneSwitcherOnClick::OnPointerClick(PointerEvent&) {
    if (!isInteractive()) return;
    OnClick();
    if (_loadDefaltScene) Log::Info("SceneSwitcherOnClick OnPointerClick _loadDefaltScene");
    SceneSwitcher::LoadScene(Destination());
}

// _loadDefaltScene wins over the rest, and _targetScene counts only once _returnToPreviousScene,
// true by default, is turned off. With the fields at their defaults and no known previous scene
// the result is None, which SceneSwitcher replaces with its own _nextScene.
Scenes SceneSwitcherOnClick::Destination() const {
    if (_loadDefaltScene) return _defaultScene;
    return _returnToPreviousScene ? PreviousSceneOr(_defaultScene) : _targetScene;
}

void UISceneSwitcherOnClick::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Optional("_nextScene", _nextScene);
}

void UISceneSwitcherOnClick::OnPointerClick(PointerEvent&) {
    if (isInteractive()) SwitchScene();
}

void UISceneSwitcherOnClick::SwitchScene() {
    SceneSwitcher::LoadScene(_nextScene);
    OnClick();
}

void ButtonSceneSwitcher::Describe(Fields& fields) {
    fields.Optional("_targetScene", _targetScene);
    fields.Inject(this, &ButtonSceneSwitcher::Construct);
}

void ButtonSceneSwitcher::OnPointerClick(PointerEvent&) {
    // Covers a tap on a button that Construct has not reached, and keeps the service for later
    // taps. A target of None is passed on as it is, since the fallback to a next scene lives in
    // SceneSwitcher.
    if (!_gameStateMachine) _gameStateMachine = GetService<IGameStateMachine>();
    _gameStateMachine->Enter<LoadLevelState>(_targetScene);
}

void ButtonReturnToPreviousScene::Describe(Fields& fields) {
    fields.Required("_defaultScene", _defaultScene);
    fields.Inject(this, &ButtonReturnToPreviousScene::Construct);
}

void ButtonReturnToPreviousScene::OnPointerClick(PointerEvent&) {
    if (!_gameStateMachine) _gameStateMachine = GetService<IGameStateMachine>();
    _gameStateMachine->Enter<LoadLevelState>(PreviousSceneOr(_defaultScene));
}

void ButtonSceneSwitcherWithSave::Describe(Fields& fields) {
    fields.Required("_targetScene", _targetScene);
}

void ButtonSceneSwitcherWithSave::OnPointerClick(PointerEvent&) {
    GetService<IGameStateMachine>()->Enter<SaveEnvironment>(_targetScene);
}

void ButtonListener::Awake() {
    _button = GetComponent<Button>();
}

// Paired with OnDisable, so that toggling the component does not pile up handlers. _button must be
// set by now, which is why Awake fetches it.
void ButtonListener::OnEnable() {
    _button->onClick += {this, &ButtonListener::OnButtonClick};
}

void ButtonListener::OnDisable() {
    _button->onClick -= {this, &ButtonListener::OnButtonClick};
}

void UIButtonSceneSwitch::Describe(Fields& fields) {
    fields.Required("_targetScene", _targetScene);
}

void UIButtonSceneSwitch::OnButtonClick() {
    GetService<IGameStateMachine>()->Enter<LoadLevelState>(_targetScene);
}

// Takes the base's route through LoadLevelState, not the SaveEnvironment state that
// ButtonSceneSwitcherWithSave enters.
void ButtonSceneSwitchHouseWithSaveUI::OnButtonClick() {
    Log::Info("Click Button");
    UIButtonSceneSwitch::OnButtonClick();
}

void SwitchSceneButtonUI::Describe(Fields& fields) {
    fields.Optional("_isDisabled", _isDisabled);
    fields.Required("_disabledButtonPlateSprite", _disabledButtonPlateSprite);
    fields.Required("_buttonPlateImage", _buttonPlateImage);
    fields.Required("_buttonPlateText", _buttonPlateText);
    fields.Optional("_disabledButtonPlateTextColor", _disabledButtonPlateTextColor);
}

// _isDisabled is read once, here, so a later change would not show. Only the sprite and the text
// colour change; the button's clicks are left alone.
void SwitchSceneButtonUI::Start() {
    if (!_isDisabled) return;
    _buttonPlateImage->SetSprite(_disabledButtonPlateSprite);
    _buttonPlateText->SetColor(_disabledButtonPlateTextColor);
}

void PauseMenuButton::Describe(Fields& fields) {
    fields.Method("Click", this, &PauseMenuButton::Click);
}
