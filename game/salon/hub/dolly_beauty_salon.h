#pragma once

#include "engine/tween/tween.h"
#include "game/flow/progress/saved_progress.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/drag/character_drag.h"

namespace engine {
class SpriteRenderer;
}
namespace Zelvaro::BeautySalonRework {
class SceneTransition;
}
class CharacterCloth;
class IInteractiveZone;
class ISoundService;

/// A doll in the salon. Let go, she sits on a chair, takes her place at a door, or drops to the floor.
class DollyBeautySalon : public Zelvaro::CharacterDrag, public ISavedProgress {
public:
    enum class Interaction { None, SceneTransiton, SitOnChair };

    engine::Event<> CharacterSetInSceneTransition;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    /// She gets up from her chair, or stops waiting at her door.
    void ResetInteraction() override;

    void UpdateProgress(Progress& progress) override;
    /// The salon's load state has placed her already. If that is on a cushion, she sits down on it.
    void LoadProgress(Progress&) override;
    /// To the positions file. `None` stands for the pose that she is in.
    void SavePosition(AnimatorParameters parameter);

    void DrinkWater();
    /// Takes away the toy that is part of her outfit.
    void CheckAccesoriesInHand();

    bool IsFalling() const { return _isFalling; }
    engine::Ref<engine::SceneObject> HandPosition() const { return _handPosition; }
    engine::Ref<::CharacterCloth> CharacterCloth() const { return _characterCloth; }
    engine::Ref<::CharacterAnimatorController> CharacterAnimatorController() const {
        return _characterAnimatorController;
    }
    engine::Ref<::RandomCharacter> RandomCharacter() const { return _randomCharacter; }

private:
    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }
    void SaveAsSheIs() { SavePosition(AnimatorParameters::None); }
    /// Fresh off her card she is carried by the drag service, whose release neither says where it was nor ends a drag.
    /// False when the finger is not over the panel.
    bool ReturnToCard();
    void Sit();
    void TakePlaceAtDoor();
    void ThrowBackFrom(float border);
    void FallDown();
    void FallDownToTargetX(float x);
    void Bounce(engine::Tween move);
    void StopFalling();

    int _defaultGOLayer = 0;
    int _photoLayer = 8;
    engine::Ref<engine::SceneObject> _handPosition;
    engine::Ref<engine::SpriteRenderer> _accessoriesSR;
    engine::Ref<::CharacterCloth> _characterCloth;
    engine::Ref<::CharacterAnimatorController> _characterAnimatorController;
    engine::Ref<::RandomCharacter> _randomCharacter;
    float _duration = 0.5f;

    Interaction _interaction = Interaction::None;
    engine::Ref<IInteractiveZone> _currInteractiveZone;
    engine::Ref<engine::SceneObject> _sitPosition;
    /// The door that has taken her as its doll. She keeps her own note, as the door may hear first that she has left.
    engine::Ref<Zelvaro::BeautySalonRework::SceneTransition> _door;
    engine::Vec3 _targetPosition{0.f};
    bool _isFalling = false;
    engine::Tween _fallingTween, _sittingTween;

    engine::Ref<ISoundService> _soundService;
};
