/*
 * Runs the ride as a cycle of catch, pull, release and bounce. The finger's events come from
 * TramplineCharacter and the exits from the jump area, while ProcessAttraction moves the mat
 * whenever the finger doesn't. Two flags divide the work: m_addForce lasts from catch to release
 * and leaves the mat to Pull, and m_poolingTiblo lasts until the area is left and holds back the
 * flight animation. Init must fetch the body before Activate lets the rest act on it.
 */
#include "game/missions/attractions/rides/trampline_controller.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/family/character.h"
#include "game/interaction/hints/simple_hints.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/missions/attractions/rides/trampline_parts.h"
#include "services/ads/ads_manager.h"

using namespace engine;

ENGINE_COMPONENT(TramplineController);

namespace {

constexpr int kWaitingOrder = 750, kRiderOrder = 100;
constexpr float kMatAtRest = -0.75f, kDeepestPull = -1.6f;
// The pull is clamped to -0.75 at least and -1.6 at most, so the impulse lies between 26.25 and
// 56, and even a slight pull throws her up.
constexpr float kImpulsePerPull = 35.f;
constexpr Vec3 kHintReach{0.f, 1.5f, 0.f};

Vec2 FingerInWorld() {
    return Camera::Main()->PointerInWorld();
}

}  // namespace

void TramplineController::Describe(Fields& fields) {
    AttractionBase::Describe(fields);
    fields.Required("m_tramplineJumpAreaController", m_tramplineJumpAreaController);
    fields.Required("m_fakePart", m_fakePart);
    fields.Optional("m_fakePartOffset", m_fakePartOffset);
}

// The finger's events are static and outlive this component, so each += needs its -= in OnDisable.
// Every enabled controller hears them, which is why the three finger handlers check isActive.
void TramplineController::OnEnable() {
    TramplineCharacter::OnClickDown += {this, &TramplineController::Catch};
    TramplineCharacter::OnClick += {this, &TramplineController::Pull};
    TramplineCharacter::OnClickUp += {this, &TramplineController::LetGo};
    m_tramplineJumpAreaController->OnAreaTriggered += {this, &TramplineController::Bump};
    m_tramplineJumpAreaController->OnAreaTriggered += {this, &TramplineController::ResetJump};
}

void TramplineController::OnDisable() {
    TramplineCharacter::OnClickDown -= {this, &TramplineController::Catch};
    TramplineCharacter::OnClick -= {this, &TramplineController::Pull};
    TramplineCharacter::OnClickUp -= {this, &TramplineController::LetGo};
    m_tramplineJumpAreaController->OnAreaTriggered -= {this, &TramplineController::Bump};
    m_tramplineJumpAreaController->OnAreaTriggered -= {this, &TramplineController::ResetJump};
}

void TramplineController::Init() {
    m_animator = GetComponent<Animator>();
    // With m_fakeProccess set, _body stays empty. Activate then never sets isActive, and the
    // methods that use _body return before they reach it.
    if (m_fakeProccess) return;
    _body = m_character->GetComponent<Rigidbody>();
    LayerController::SetOrderInLayer(m_character->Owner(), kWaitingOrder);
}

void TramplineController::SetCharacterLayer(Ref<Character> character) {
    LayerController::SetOrderInLayer(character->Owner(), kRiderOrder);
}

void TramplineController::Activate() {
    if (m_fakeProccess) return;
    isActive = true;
    UseBoxCollider(true);
    // GetOrAddComponent keeps a second ride from adding a second component, which would raise each
    // finger event twice.
    m_character->Owner()->GetOrAddComponent<TramplineCharacter>()->tramplineJumpAreaController =
        m_tramplineJumpAreaController;
    const Vec3 feet = m_character->Owner()->Position();
    HelperTutorial::Show(0.f, HelperType::DragNDrop, {}, {}, {}, {feet + kHintReach, feet - kHintReach});
    // The pull ends at the bottom of the screen, where the banner would be.
    AdsManager::HideSmallBanner();
}

void TramplineController::Catch() {
    if (!isActive) return;
    HelperTutorial::Stop();
    m_poolingTiblo = m_addForce = true;
    // Kinematic and without velocity, she stays with the finger instead of falling, and no speed
    // from the last flight adds to the next impulse.
    _body->SetType(BodyType::Kinematic);
    _body->SetVelocity(Vec2(0.f));
    _characterAnimator->SetTrigger("A_PrepareToJump");
    _characterAnimator->ResetTrigger("A_Idle");
    m_character->Owner()->SetLocalPosition(Vec3(0.f));
    m_mousePos = FingerInWorld();
}

void TramplineController::Pull() {
    if (!isActive) return;
    // A finger 1 unit below the catch gives -1, and 3 units below gives -1.6. Held still or moved
    // up, it gives -0.75.
    m_forcePower = Clamp(FingerInWorld().y - m_mousePos.y, kDeepestPull, kMatAtRest);
    _characterAnimator->SetFloat("A_JumpForce", m_forcePower);
    SagTo(m_forcePower);
    SitCharacterPosition->SetLocalPosition({SitCharacterPosition->LocalPosition().x, m_forcePower, 0.f});
}

void TramplineController::LetGo() {
    if (!isActive || !m_addForce) return;
    // The body must be dynamic before the impulse, because forces do not move a kinematic one. A
    // pull of -1 gives an impulse of 35.
    _body->SetType(BodyType::Dynamic);
    _body->AddImpulse({0.f, std::abs(m_forcePower) * kImpulsePerPull});
    m_addForce = false;
    _characterAnimator->SetBool("A_Jumping", true);
    // The mat goes first, since the seat then copies its position.
    SagTo(kMatAtRest);
    SitCharacterPosition->SetLocalPosition(m_fakePart->LocalPosition());
}

void TramplineController::ProcessAttraction() {
    if (!isActive || m_addForce) return;
    if (!m_poolingTiblo) AnimateFlight();
    // With the default offset of 1, a local height of -2.2 presses the mat to -1.2. From -1.75
    // upwards the mat stays at rest.
    SagTo(Clamp(m_character->Owner()->LocalPosition().y + m_fakePartOffset, kDeepestPull, kMatAtRest));
}

void TramplineController::AnimateFlight() {
    const float rise = _body->Velocity().y;
    if (!m_tramplineJumpAreaController->CharacterIsOnTrampline()) {
        m_maxVelocity = kNoHeight;
        m_character->JumpVelocityUpdate(static_cast<int>(glm::sign(rise)));
        return;
    }
    m_character->JumpVelocityUpdate(0);
    if (rise <= 0.f) return;
    const float height = m_character->Owner()->Position().y;
    // Rising, yet below the kept height, means she sank back without leaving the mat: after 1.2, a
    // new rise at 0.9 ends the jumping animation.
    if (height < m_maxVelocity) return _characterAnimator->SetBool("A_Jumping", false);
    m_maxVelocity = height;
    if (!std::exchange(m_jumping, true)) _characterAnimator->SetTrigger("A_Separation");
}

void TramplineController::Bump() {
    // Swallows one exit only, as nothing sets m_startJumping again. ResetJump listens separately
    // and still runs for that exit.
    if (std::exchange(m_startJumping, false)) return;
    m_animator->SetTrigger("Bump");
    AudioController::PlaySound("Jump_Trampline_1");
}

void TramplineController::ResetJump() {
    m_maxVelocity = kNoHeight;
    m_poolingTiblo = m_jumping = false;
}

void TramplineController::ResetAttraction() {
    if (m_fakeProccess) return;
    isActive = false;
    _body->SetType(BodyType::Kinematic);
    _body->SetVelocity(Vec2(0.f));
    UseBoxCollider(false);
}

void TramplineController::UseBoxCollider(bool box) {
    m_character->GetComponent<BoxCollider>()->SetEnabled(box);
    m_character->GetComponent<CircleCollider>()->SetEnabled(!box);
}

void TramplineController::SagTo(float height) {
    m_fakePart->SetLocalPosition({m_fakePart->LocalPosition().x, height, 0.f});
}
