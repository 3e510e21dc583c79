#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "game/interaction/drag/character_drag.h"
#include "game/supermarket/customers/basket_provider.h"

namespace engine {
class BoxCollider;
}
class CharacterAnimatorController;

/// A doll as a customer. She pushes a trolley, settles on the floor when let go, and may walk after a camera that has
/// left her behind.
class DollySupermaret : public Zelvaro::CharacterDrag {
public:
    /// She has been let go and starts to settle.
    static inline ItemEvent OnMoveDown;

    /// Touching her makes her the active customer; otherwise it is being given the trolley that does.
    bool IsMultiBasketMode = false;
    bool UseNewWalkingLogic = false;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override { _startRotation = Owner()->Rotation(); }
    void Update() override;
    void OnDisable() override;

    void AttachTrolley(engine::Ref<Trolley> trolley);
    void DetachTrolley();
    /// Drops her onto the floor at `x`.
    void MoveDown(float x);
    /// Ends a walk or a drop on the spot and takes her out of the child's hands, so that she can be moved by code.
    void StandStill();

    engine::Ref<Trolley> CurrentTrolley() const { return _currentTrolley; }
    engine::Ref<engine::SceneObject> TolleyPosition() const { return _trolleyPosition; }
    bool IsHoldingTrolley() const { return static_cast<bool>(_currentTrolley); }
    bool CanTakeTrolley() const { return !IsHoldingTrolley(); }
    bool IsActiveCharacter() const { return ActiveCustomerOf(_basketProvider) == this; }

private:
    void Construct(engine::Ref<IBasketProvider> basketProvider);
    void OnPressed();
    void OnReleased();
    void OnCustomerChanged();
    void OnReachedBorder(engine::Ref<DragItem> item, engine::Ref<engine::SceneObject> border, bool isRight);
    void OnOrderComplete();
    void GoToTill(engine::Ref<engine::SceneObject> cashPoint);
    void UpdateVisualState(bool isHolding);
    void Stand(bool isHolding);

    void StopAtLeftBorder();
    void KeepInView();
    std::optional<engine::Rect> ViewportBounds() const;
    bool IsFullyInView() const;
    bool IsPartlyInView() const;
    void AppearFromCameraSide(bool fromRight);
    void PlayStopAnimation();
    void StopWalking();
    void StopMoving();
    /// Stops her in mid-stride, without the step that ends a walk.
    void InterruptWalk();

    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<engine::SceneObject> _trolleyPosition;
    engine::Ref<engine::SceneObject> _basketCloud;
    float _walkingAnimationDuration = 2.f;

    engine::Ref<CharacterAnimatorController> _animator;
    engine::Ref<IBasketProvider> _basketProvider;
    engine::Ref<Trolley> _currentTrolley;
    engine::Quat _startRotation{1.f, 0.f, 0.f, 0.f};
    engine::Tween _walkTween, _stopTween, _settleTween;
    float _checkInterval = 0.2f;
    float _checkTimer = 0.f;
    bool _isWalking = false;
    bool _isDraging = false;
    /// The shopping is done, and she is not to be moved again.
    bool _isFinal = false;
};
