#pragma once

// What the face care customer has on her face for the tools to work on.

#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interactive_object.h"
#include "game/salon/care/foam.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class CharacterAnimatorController;

namespace Zelvaro::FaceCare {

/// A blob of foam that the loofah brings and the towel takes away.
class Bubble : public Foam {
public:
    engine::Event<> OnActivateBubble;
    engine::Event<> OnDeactivateBubble;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
};

}  // namespace Zelvaro::FaceCare

/// The place for one slice of cucumber.
class EyeTaget : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// The ring that shows until a slice sticks.
    engine::Ref<engine::SceneObject> Round() const { return _round; }

private:
    engine::Ref<engine::SceneObject> _round;
};

/// A dab of cream, which fades for as long as a finger rubs it.
class Smear : public InteractiveObject, public engine::IBeginDrag, public engine::IDrag, public engine::IEndDrag {
public:
    static inline engine::Event<> OnCompleteSmear;

    void Describe(engine::Fields& fields) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent&) override { _smear.Pause(); }

private:
    void Finish();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Color _targetColor{1.f, 1.f, 1.f, 0.8f};
    engine::Ref<engine::ParticleSystem> _finishSmearPS;
    /// What it would take to fade all the way.
    float _duration = 0.5f;
    engine::Tween _smear;
};

/// A spot that wants a dab of cream.
class CreamArea : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    engine::Ref<::Smear> Smear() const { return _smear; }

private:
    engine::Ref<::Smear> _smear;
};

/// The way to all of these, on the customer's root.
class DollFaceCare : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    const std::vector<engine::Ref<Zelvaro::FaceCare::Bubble>>& Bubbles() const { return _bubbles; }

    engine::Ref<engine::SpriteRenderer> _faceMask;
    engine::Ref<engine::SceneObject> _leftEyeArea;
    engine::Ref<engine::SceneObject> _rightEyeArea;
    engine::Ref<CharacterAnimatorController> _characterAnimatorController;
    std::vector<engine::Ref<CreamArea>> _creamAreas;
    std::vector<engine::Ref<Smear>> _smears;

private:
    std::vector<engine::Ref<Zelvaro::FaceCare::Bubble>> _bubbles;
};
