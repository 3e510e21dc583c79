#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interactive_object.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class Hand;
class ISoundService;

/// Each is a trigger of the hand's animator.
ENGINE_ENUM(HandAnimation, None, Idle_reaction, Finger_thumb_reaction, Indexfinger_finger, Middle_finger_reaction,
            Ring_finger_reaction, Little_finger_reaction);

/// One nail, to be filed and trimmed. The file takes to it only while it is interactive.
class NailPrepare : public InteractiveObject {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void ShowArrow() { _arrow->SetActive(true); }
    /// Taking the arrow away also makes the finger wiggle.
    void SetActiveArrow(bool active);
    void EnableSmoke(bool enable);
    void SetFiled();
    void SetTrimmedNails();

    bool IsTrimmed() const { return !_badNail->IsActiveSelf(); }
    /// The overgrown part.
    engine::Ref<engine::SceneObject> BadNail() const { return _badNail; }
    ::HandAnimation HandAnimation() const { return _handAnimation; }
    engine::Ref<engine::SceneObject> TweezersPosition() const { return _tweezersPosition; }

private:
    engine::Ref<engine::SceneObject> _arrow;
    engine::Ref<engine::SceneObject> _badNail;
    engine::Ref<engine::SceneObject> _scratches;
    engine::Ref<Hand> _hand;
    ::HandAnimation _handAnimation = ::HandAnimation::None;
    engine::Ref<engine::ParticleSystem> _cutNailParticleSystem;
    engine::Ref<engine::ParticleSystem> _smokeParticle;
    engine::Ref<engine::SceneObject> _tweezersPosition;
};

/// How the hand is held while one nail is filed.
class NailFillTransformContainer {
public:
    void Describe(engine::Fields& fields);

    engine::Ref<NailPrepare> Nail() const { return _nail; }
    engine::Vec3 Position() const { return _position; }
    engine::Vec3 Rotation() const { return _rotation; }

private:
    engine::Ref<NailPrepare> _nail;
    engine::Vec3 _position{};
    engine::Vec3 _rotation{};
};

/// The customer's hand, which holds out one nail after another for the file.
class Hand : public engine::Component {
public:
    /// The last nail has been filed.
    static inline engine::Event<> OnCompleteNailFile;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ActivateNailFill(int index);
    void SetAnimation(HandAnimation animation);
    void MoveToStartPosition() { Pose(_startPosition, _startRotation); }

private:
    void PresentNextNail();
    void Pose(engine::Vec3 position, engine::Vec3 rotation, engine::Callback onArrival = nullptr);

    engine::Ref<engine::Animator> _handAnimator;
    std::vector<NailFillTransformContainer> _nailFillTransformContainers;
    engine::Vec3 _startPosition{};
    engine::Vec3 _startRotation{};
    int _nailIndex = 0;
};

/// The cream on the back of the hand: first a flashing place for the tube, in the end a layer to rub in.
class CreamOnHand : public InteractiveObject, public engine::IPointerDown, public engine::IPointerUp {
public:
    engine::Event<> Wiped;

    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent&) override { _clicked = false; }

    void EnableSilhuette();
    void DisableSilhuette();
    void EnableSmear();

private:
    void Construct(engine::Ref<ISoundService> soundService);

    engine::Ref<engine::SpriteRenderer> _silhuette;
    /// The blob that the tube leaves.
    engine::Ref<engine::SceneObject> _creamVisibleOnMask;
    engine::Ref<engine::SpriteRenderer> _creamSmear;
    engine::Ref<engine::ParticleSystem> _liquidExplosion;
    engine::Ref<Hand> _hand;
    engine::Ref<engine::Collider> _collider;
    engine::Color _lightGrey{0.5f, 0.5f, 0.5f, 1.f};
    /// Alpha lost in a second of rubbing.
    float _creamRubbingForce = 1.f;
    float _currentAlpha = 1.f;
    bool _smearCream = false;
    bool _clicked = false;
    engine::Ref<ISoundService> _soundService;
};
