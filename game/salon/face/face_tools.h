#pragma once

#include "game/interaction/drag/items_base.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace Zelvaro {
class Finger;
}
class CreamArea;
class ISoundService;

/// Lathers the face.
class Loofah : public ItemsBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void Construct(engine::Ref<ISoundService> soundService);

    engine::Ref<engine::ParticleSystem> _bubbles;
    engine::Ref<ISoundService> _soundService;
};

/// A slice of cucumber, which sticks to the first eye that it touches.
class Vegetable : public ItemsBase {
public:
    engine::Event<engine::Ref<Vegetable>> OnEnterEyeArea;

    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Construct(engine::Ref<ISoundService> soundService);

    /// The slice's `PulseIfInactive`, to be switched off once it has stuck.
    engine::Ref<engine::Component> _pulseIfInactive;
    engine::Ref<ISoundService> _soundService;
};

namespace Zelvaro::FaceCare {

class CreamStage;

/// Wipes the foam off. The blobs know it by its class.
class Towel : public ItemsBase {};

/// Paints the mask on. Its events come whether it is interactive or not.
class Brush : public ItemsBase {
public:
    engine::Event<> OnClickDown;
    engine::Event<> OnClickUpBrush;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
};

/// Wipes the mask off. Its events come only while it is interactive.
class Sponge : public ItemsBase {
public:
    engine::Event<> OnClickDown;
    engine::Event<> OnClickUp;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
};

/// The tube: parks over a spot, gives a dab of cream when tapped, and flies home for the next.
class Cream : public ItemsBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The opening clip calls these two.
    void OnStartSqueezed();
    void OnAnimationEnd();

private:
    void Construct(engine::Ref<ISoundService> soundService);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<CreamStage> _stage;
    engine::Ref<Finger> _finger;
    /// Where it is parked.
    engine::Ref<CreamArea> _creamArea;
    /// From the tap to the next spot, so that a second tap cannot queue a second squeeze.
    bool _isCreamSqueezed = false;
    engine::Ref<ISoundService> _soundService;
};

}  // namespace Zelvaro::FaceCare

/// Passes the events of the tube's opening clip on to the tube.
class CreamAnimationEvent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetInteractiveFalse() { _cream->SetInteractiveFalse(); }
    void TubeOpened() { _cream->OnStartSqueezed(); }
    void SetInteractiveTrue() { _cream->OnAnimationEnd(); }

private:
    engine::Ref<Zelvaro::FaceCare::Cream> _cream;
};
