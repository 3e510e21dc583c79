#pragma once

// What furniture does when it is tapped.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interection.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

/// Announces taps for other components to react to. It is switched on whenever it is enabled.
class ClickAction : public engine::Component, public IInteraction, public engine::IPointerClick {
public:
    engine::Event<> OnClick;

    void OnEnable() override { _isInteraction = true; }
    bool IsInteraction() const override { return _isInteraction; }
    void Interact(bool isInteraction) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    virtual void Action() {}

private:
    bool _isInteraction = false;
};

/// A light switch: each tap shows or hides an object.
class ObjectActivationSwitch : public ClickAction {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void Action() override;

private:
    engine::Ref<engine::SceneObject> _targetObject;
    bool _isActive = false;
};

/// Wobbles one way, the other, and back upright.
class RotateOnClick : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wobble();

    engine::Vec3 _targetRotate{0.f};
    float _duration = 1.f;
    engine::Ref<ClickAction> _clickAction;
    engine::Tween _rotate;
};

/// Shows the next of its pictures.
class ChangeSpriteOnClick : public Interection, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { ShowNext(); }
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void ShowNext();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::SpritePtr> _sprites;
    std::size_t _indexCurrentSprite = 0;
};

/// Fades over to the next of its pictures.
class FadeAndChangeSpriteOnClick : public Interection, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::size_t _indexCurrentSprite = 0;
};

/// Sets its animator's "Action" trigger, then ignores taps for a while.
class AnimationTriggerOnClick : public Interection, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    engine::Ref<engine::Animator> _animator;
};

/// Keeps the switches of all parts of an item equal, so that one busy part makes the whole item wait.
class ItemInteractController : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override { Listen(false); }

private:
    void Mirror(bool isInteraction);
    void Listen(bool listens);

    std::vector<engine::Ref<IInteraction>> _interactions;
};
