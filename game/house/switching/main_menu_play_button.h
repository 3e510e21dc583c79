#pragma once

#include "game/flow/scenes/initializable.h"
#include "game/house/switching/scene_switch_buttons.h"

class ISoundService;

/// The menu's big button: to the map, or back to the salon for a child who left the first-run tutorial there.
class MainMenuPlayButton : public ButtonListener, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void Construct(engine::Ref<IGameStateMachine> gameStateMachine, engine::Ref<ISoundService> soundService);
    void OnButtonClick() override;

    engine::Ref<IGameStateMachine> _gameStateMachine;
    engine::Ref<ISoundService> _soundService;
};
