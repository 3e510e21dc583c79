/*
 * Applies remote values to two game components as they start. One gives a scene button another
 * target when the remote number equals its group, and the other passes a remote flag to the card
 * panel outside the tutorial. Where an optional reference is not set, the component does nothing.
 */
#include "game/flow/features/developer/ab_tests.h"

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/flow/scenes/scene_loader.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "services/remote/remote_value.h"

ENGINE_COMPONENT(PauseMenuButtonABTest);
ENGINE_COMPONENT(CharacterEnableAutoHideABTest);

using engine::Prefs;

void PauseMenuButtonABTest::Describe(engine::Fields& fields) {
    fields.Optional("_sceneSwitcher", _sceneSwitcher);
    fields.Required("_configKey", _configKey);
    fields.Required("_groupId", _groupId);
    fields.Required("_targetScene", _targetScene);
}

void PauseMenuButtonABTest::Start() {
    // The button is tested first, so without one the remote value is not read. Both sides are
    // floats, and small whole group numbers compare exactly.
    if (_sceneSwitcher && static_cast<float>(FBRemoteConfig::GetValue(_configKey)) == _groupId)
        _sceneSwitcher->SetTargetScene(_targetScene);
}

void CharacterEnableAutoHideABTest::Describe(engine::Fields& fields) {
    fields.Optional("_characterPanel", _characterPanel);
    fields.Optional("_remoteBoolValueSO", _remoteBoolValueSO);
}

void CharacterEnableAutoHideABTest::Start() {
    // In the salon scene, any stored value other than 1 counts as an unfinished tutorial. The
    // check runs only here, so finishing the tutorial later does not apply the flag by itself.
    const bool isInTutorial =
        WEQ::SceneLoader::GetCurrentScene() == Scenes::BeautySalonRework && Prefs::GetInt(TutorialKeys::kComplete) != 1;
    if (!isInTutorial && _characterPanel && _remoteBoolValueSO)
        _characterPanel->EnableAutoHide(_remoteBoolValueSO->Value());
}
