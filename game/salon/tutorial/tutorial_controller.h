#pragma once

#include <string>

#include "game/flow/scenes/initializable.h"
#include "game/interaction/stages/stage_base.h"

namespace Zelvaro {
class Finger;
}
class CharacterPanel;
class GlobalSceneInteractionController;
class ICharacterPanelProvider;
class ICharacterProvider;
class ISoundService;
class RandomCharacter;
class SceneController;

/// Takes the first-run tutorial up at the stored stage, each time the child comes into the salon.
class TutorialController : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override { Play(); }

    void Play();

private:
    /// Authored disabled and not to start by itself.
    engine::Ref<SceneController> _sceneController;
    int _stages = 0;
};

/// A stage of that tutorial. Whatever it locks stays locked until a later stage or the next scene frees it.
class BeautySalonTutorialStageBase : public StageBase {
public:
    void Describe(engine::Fields& fields) override;
    void EnableAction(bool enable) override;

protected:
    virtual void Begin() = 0;

    /// For the statistics: a step that has been shown, and something that the child has done.
    static void ReportStep(const std::string& step);
    static void ReportDeed(const std::string& deed);

    engine::Ref<CharacterPanel> Panel() const;
    void LockPanelButton() const;
    void DisableCards() const;
    /// The doll on the panel's last card.
    engine::Ref<RandomCharacter> NewestDoll() const;
    /// The hand taps the thing, on a canvas or in the room, two taps at a time until it is hidden.
    void TapHandOn(engine::Ref<engine::SceneObject> thing) const;

    engine::Ref<Zelvaro::Finger> _finger;
    engine::Ref<GlobalSceneInteractionController> _globalSceneInteractionController;

    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<ISoundService> _soundService;

private:
    void Construct(engine::Ref<ICharacterPanelProvider> characterPanelProvider,
                   engine::Ref<ICharacterProvider> characterProvider, engine::Ref<ISoundService> soundService);

    engine::Ref<ICharacterPanelProvider> _characterPanelProvider;
};
