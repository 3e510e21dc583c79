#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

class Character;
class CustomParticleSystem;

/// Makes a `Character` with a rigid body run to the right, and jump when the screen is tapped.
class CharacterRunner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    /// Throws her backwards; she runs on once she has skidded to a halt.
    virtual void CollisionWithObstacle();
    virtual void CollisionWithBalloonObstacle();
    virtual void StartGame();
    virtual void StopGame();
    void WasGrounded();
    void FlipCharacter();

    engine::Ref<engine::SceneObject> GroundedPosition() const { return m_GroundedPosition; }
    engine::Vec2 Velocity() const { return m_RunnerRigidbody->Velocity(); }
    /// The objects below and around her feet whose box colliders she would meet above their origin, nearest first.
    std::vector<engine::Ref<engine::SceneObject>> BoxesUnderfoot() const;

private:
    void KeepPace();
    void FeelForGround();
    /// She crouches, and takes off a moment later.
    void PrepareJump(engine::Callback takeOff);
    void Launch(engine::Vec2 impulse);

    float m_Speed = 1.f;
    float m_PoverJump = 10.f;
    bool m_CanDoubleJump = false;
    /// A share of the first jump's power.
    float m_PoverDoubleJump = 0.7f;
    engine::Ref<engine::SceneObject> m_GroundedPosition;
    std::shared_ptr<engine::PhysicsMaterial> m_LowFriction, m_HightFriction;
    /// A bit for each layer that is ground.
    int m_GroundLayer = 0;
    static constexpr float m_GroundRadius = 0.05f;
    engine::Ref<CustomParticleSystem> m_ParticleSystem;
    float m_AnimationRunSpeed = 1.f;
    std::string m_CollisionSound, m_JumpSound;

    engine::Ref<Character> m_Character;
    engine::Ref<engine::Rigidbody> m_RunnerRigidbody;

    bool m_InGame = false;
    bool m_IsGrounded = false;
    /// She is being knocked back.
    bool m_IsAddedForce = false;
    bool m_NeedJump = false;
    bool m_JumpPrep = false;
    bool m_NeedDoubleJump = false;
    bool m_CanStartDoubleJump = false;
    engine::Tween m_JumpTween;
};
