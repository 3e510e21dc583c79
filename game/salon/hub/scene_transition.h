#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "game/salon/hub/interactive_zones.h"

namespace engine {
class Image;
}
class ICharacterProvider;
class ISoundService;
class Scaling;
class UISceneSwitcherOnClick;

namespace Zelvaro::BeautySalonRework {

/// The place in front of a mini-game's door. A doll left here opens the game after a wait, or at once by the button.
/// It serves the first doll to step in, and nobody while it is disabled, which is how it is locked.
class SceneTransition : public engine::Component, public IInteractiveZone {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override { DisableAction(); }
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override;

    Points _targetPositions() const override { return _targetPosition; }
    engine::Ref<engine::SceneObject> currObject() const override { return Owner(); }
    void EnableAction() override;
    void DisableAction() override;

    /// Shows or hides the outline of a doll that says where to put her.
    void SetSctiveTutorial(bool isShown);

    const Points& TargetPosition() const { return _targetPosition; }
    engine::Ref<engine::SceneObject> LoadPosition() const { return _loadPosition; }
    engine::Ref<::RandomCharacter> RandomCharacter() const { return _randomCharacter; }

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<ICharacterProvider> characterProvider);
    void StartWaiting(engine::Ref<engine::SceneObject> released);
    void SendDollAhead();

    engine::Ref<engine::Image> _roundFill;
    engine::Ref<UISceneSwitcherOnClick> _transisionButton;
    Points _targetPosition;
    engine::Ref<engine::SceneObject> _loadPosition;
    engine::Ref<engine::SceneObject> _tutorial;
    float _timeToSwitchScene = 4.f;

    engine::Ref<::RandomCharacter> _randomCharacter;
    float _timer = 0.f;
    engine::Tween _scaleOn, _scaleOff;
    bool _isSceneSwitching = false;
    /// The timer runs.
    bool _isChtacterPointerUp = false;
    bool _soundPlayed = false;

    engine::Ref<ISoundService> _soundService;
    engine::Ref<ICharacterProvider> _characterProvider;
};

}  // namespace Zelvaro::BeautySalonRework

/// Lists the salon's doors.
class SceneData : public engine::Component {
public:
    using Doors = std::vector<engine::Ref<Zelvaro::BeautySalonRework::SceneTransition>>;

    static inline engine::Ref<SceneData> instanse;

    void Describe(engine::Fields& fields) override;
    void Awake() override { instanse = this; }

    const Doors& SceneTransitions() const { return _sceneTransitions; }

private:
    Doors _sceneTransitions;
};

/// On a door's button: stores which doll went through.
class CharacterTransitionSaver : public engine::Component, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEvent&) override;

private:
    void StoreDoll();

    engine::Ref<Zelvaro::BeautySalonRework::SceneTransition> _sceneTransition;
    engine::Ref<UISceneSwitcherOnClick> _uISceneSwitcherOnClick;
    engine::Ref<Scaling> _buttonPulsation;
};
