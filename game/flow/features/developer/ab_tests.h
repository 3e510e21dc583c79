#pragma once

// Remote values applied to the game's own components, once, when a scene starts.

#include <memory>

#include "game/flow/scenes/scenes.h"
#include "services/remote/remote_config.h"

class ButtonSceneSwitcher;
class CharacterPanel;
class RemoteBoolValueSO;

/// Sends a scene button somewhere else for one test group.
class PauseMenuButtonABTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<ButtonSceneSwitcher> _sceneSwitcher;
    ConfigKey _configKey{};
    float _groupId = 0.f;
    Scenes _targetScene = Scenes::None;
};

/// Decides whether the card panel closes by itself. The salon's tutorial needs it as it is.
class CharacterEnableAutoHideABTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<CharacterPanel> _characterPanel;
    std::shared_ptr<RemoteBoolValueSO> _remoteBoolValueSO;
};
