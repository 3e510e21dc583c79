/*
 * Drives a rigid body to the right and turns taps into jumps. Update reads taps and sets flags;
 * FixedUpdate, in step with the physics, acts on them. A jump passes through a crouch timer before
 * Launch gives the impulse. A collision sets m_IsAddedForce, which suspends the steady pace and
 * new ground jumps until she has slowed down. Before the first StartGame the ground is not sensed,
 * so taps do nothing.
 */
#include "game/missions/runner/character_runner.h"

#include "core/runtime/pause_manager.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/family/character.h"
#include "game/missions/runner/sparkles.h"

using namespace engine;

ENGINE_COMPONENT(CharacterRunner);

namespace {

constexpr float kCrouchSeconds = 0.125f;
constexpr Vec2 kKnockBack{-5.f, 10.f};
/// Skidding backwards no faster than this, she finds her feet.
constexpr float kRecoverySpeed = 1.f;
constexpr Vec2 kFootprint{5.f, 0.1f};

void PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) AudioController::PlaySound(sound);
}

}  // namespace

void CharacterRunner::Describe(Fields& fields) {
    fields.Optional("m_Speed", m_Speed);
    fields.Optional("m_PoverJump", m_PoverJump);
    fields.Optional("m_CanDoubleJump", m_CanDoubleJump);
    fields.Optional("m_PoverDoubleJump", m_PoverDoubleJump);
    fields.Required("m_GroundedPosition", m_GroundedPosition);
    fields.Optional("m_LowFriction", m_LowFriction);
    fields.Optional("m_HightFriction", m_HightFriction);
    fields.Optional("m_GroundLayer", m_GroundLayer);
    fields.Optional("m_ParticleSystem", m_ParticleSystem);
    fields.Optional("m_AnimationRunSpeed", m_AnimationRunSpeed);
    fields.Optional("m_CollisionSound", m_CollisionSound);
    fields.Optional("m_JumpSound", m_JumpSound);
}

void CharacterRunner::Awake() {
    m_Character = GetComponent<Character>();
    m_RunnerRigidbody = GetComponent<Rigidbody>();
    m_Character->SetRunSpeed(m_AnimationRunSpeed);
}

void CharacterRunner::StartGame() {
    m_InGame = true;
    m_Character->Run();
}

void CharacterRunner::StopGame() {
    m_InGame = false;
    // High friction brakes her, since KeepPace no longer sets her speed.
    m_RunnerRigidbody->material = m_HightFriction;
    m_Character->StopRun().JumpVelocityUpdate(0).Jump(false);
}

void CharacterRunner::WasGrounded() {
    m_Character->Jump(false);
}

void CharacterRunner::FlipCharacter() {
    m_Character->FlipCharacter();
}

void CharacterRunner::Update() {
    m_Character->JumpVelocityUpdate(static_cast<int>(glm::sign(Velocity().y)));
    if (!Input::PointerDown() || PauseManager::IsPaused()) return;
    // m_JumpPrep stays set after take-off until the ground is lost, so a tap in the first instants
    // of a jump is not taken for a new one.
    if (m_IsGrounded && !m_NeedJump && !m_JumpPrep && !m_IsAddedForce) {
        m_NeedJump = true;
        m_NeedDoubleJump = false;
    } else if (m_CanDoubleJump && m_CanStartDoubleJump) {
        m_NeedDoubleJump = true;
    }
}

void CharacterRunner::FixedUpdate() {
    if (!m_InGame) return;
    KeepPace();
    FeelForGround();
    // If the ground ends during the crouch, m_JumpPrep is cleared while m_NeedJump is still set;
    // the running tween is then what prevents a second crouch.
    if (m_NeedJump && !m_JumpPrep && !m_IsAddedForce && !m_JumpTween) {
        m_JumpPrep = true;
        PrepareJump([this] {
            m_NeedJump = false;
            Launch({0.f, m_PoverJump});
            m_CanStartDoubleJump = true;
        });
    }
    if (m_NeedDoubleJump && m_CanStartDoubleJump) {
        // Cleared before the crouch, so one first jump allows one second jump.
        m_CanStartDoubleJump = false;
        PrepareJump([this] {
            m_NeedDoubleJump = false;
            Launch({0.f, m_PoverJump * m_PoverDoubleJump});
        });
    }
}

void CharacterRunner::KeepPace() {
    if (!m_IsAddedForce) {
        m_RunnerRigidbody->SetVelocity({m_Speed, Velocity().y});
    } else if (Velocity().x >= -kRecoverySpeed) {
        // At -3 she still skids; at -0.8 she counts as recovered, and the next step sets m_Speed
        // again.
        m_IsAddedForce = false;
        m_RunnerRigidbody->material = m_LowFriction;
    }
}

void CharacterRunner::FeelForGround() {
    const bool onGround =
        Physics::OverlapCircle(m_GroundedPosition->Position(), m_GroundRadius, m_GroundLayer) != nullptr;
    if (onGround && !m_IsGrounded) WasGrounded();
    if (!onGround) m_JumpPrep = false;
    m_IsGrounded = onGround;
}

void CharacterRunner::PrepareJump(Callback takeOff) {
    m_Character->Jump(true);
    PlayIfNamed(m_JumpSound);
    m_JumpTween = tween::DelayedCall(this, kCrouchSeconds, std::move(takeOff), false);
}

void CharacterRunner::Launch(Vec2 impulse) {
    if (m_ParticleSystem) m_ParticleSystem->Play();
    // The old velocity is dropped, so a jump begun while falling rises as strongly as any other.
    // KeepPace restores the run speed in the next step, unless she is being knocked back.
    m_RunnerRigidbody->SetVelocity(Vec2(0.f));
    m_RunnerRigidbody->AddImpulse(impulse);
}

void CharacterRunner::CollisionWithObstacle() {
    // The pending take-off would call Launch and wipe out the knock-back. Its callback is also
    // what clears m_NeedJump, so that has to be done here instead.
    m_JumpTween.Kill();
    m_NeedJump = false;
    m_IsAddedForce = true;
    m_RunnerRigidbody->material = m_HightFriction;
    Launch(kKnockBack);
    PlayIfNamed(m_CollisionSound);
}

void CharacterRunner::CollisionWithBalloonObstacle() {
    Launch({0.f, m_PoverJump * m_PoverDoubleJump});
}

std::vector<Ref<SceneObject>> CharacterRunner::BoxesUnderfoot() const {
    std::vector<Ref<SceneObject>> boxes;
    for (const RaycastHit& hit : Physics::BoxCastAll(m_GroundedPosition->Position(), kFootprint, 0.f, {0.f, -1.f})) {
        const Ref<SceneObject> object = hit.collider->Owner();
        // Takes the hit into the object's own space: for an unrotated, unscaled object at height
        // 2, a hit at 2.3 gives 0.3 and counts, one at 1.9 does not. An object with several box
        // colliders can appear more than once.
        if (hit.collider.As<BoxCollider>() && object->InverseTransformPoint({hit.point, 0.f}).y > 0.f)
            boxes.push_back(object);
    }
    return boxes;
}
