/*
 * Lets the player send the rider leaping about the pool with taps. PoolAreaButton turns a tap into
 * an event without a position; the controller, listening from Activate until it is reset or
 * disabled, reads the pointer itself and gives her body an impulse. Each frame ProcessAttraction
 * derives her jump pose and the landing sound from the body's vertical speed. Activate makes the
 * body dynamic, and ResetAttraction makes it kinematic again and stops it. A fake pool has no
 * rider and does none of this.
 */
#include "game/missions/attractions/rides/ball_pool.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/family/character.h"
#include "game/interaction/hints/simple_hints.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/interaction/visuals/svg_color.h"

using namespace engine;

ENGINE_COMPONENT(PoolAttractionController);
ENGINE_COMPONENT(PoolAreaButton);
ENGINE_COMPONENT(BallPool);

namespace {
using PoolTapped = EventsContainer::OnClickBallsPoolArea;

constexpr int kWaitingOrder = 110, kRiderOrder = 55;
constexpr float kGroundedSpeed = 0.05f;
constexpr Vec3 kHintOffset{2.f, 1.5f, 0.f};
}  // namespace

void PoolAttractionController::Describe(Fields& fields) {
    AttractionBase::Describe(fields);
    fields.Optional("m_horizontalForce", m_horizontalForce);
    fields.Optional("m_verticalForce", m_verticalForce);
}

void PoolAttractionController::Init() {
    if (m_fakeProccess) return;
    _body = m_character->GetComponent<Rigidbody>();
    LayerController::SetOrderInLayer(m_character->Owner(), kWaitingOrder);
}

void PoolAttractionController::SetCharacterLayer(Ref<Character> character) {
    LayerController::SetOrderInLayer(character->Owner(), kRiderOrder);
}

void PoolAttractionController::Activate() {
    if (m_fakeProccess) return;
    EventAggregator::AddListener<PoolTapped>(this, &PoolAttractionController::JumpTowardsFinger);
    _body->SetType(BodyType::Dynamic);
    HelperTutorial::Show(0.f, HelperType::Tap, {}, {}, {}, {m_character->Owner()->Position() + kHintOffset});
    ShowBannerUnlessFake();
}

void PoolAttractionController::ProcessAttraction() {
    if (m_fakeProccess) return;
    if (!IsGrounded()) {
        // Rising gives 1 and falling -1, while 0 is kept for the ground: a vertical speed of 3
        // yields 1, one of -3 yields -1.
        m_character->JumpVelocityUpdate(_body->Velocity().y > 0.f ? 1 : -1);
        return;
    }
    m_character->JumpVelocityUpdate(0);
    // exchange hands back the old flag, so the rustle plays in the first grounded frame after a
    // jump and not again until JumpTowardsFinger clears the flag.
    if (!std::exchange(m_TouchTheGround, true)) AudioController::PlaySound("Rustle_plastic_2");
}

void PoolAttractionController::ResetAttraction() {
    if (m_fakeProccess) return;
    StopListening();
    _body->SetType(BodyType::Kinematic);
    _body->SetVelocity(Vec2(0.f));
}

bool PoolAttractionController::IsGrounded() const {
    return std::abs(_body->Velocity().y) <= kGroundedSpeed;
}

void PoolAttractionController::JumpTowardsFinger() {
    // Stops the hint even when the tap comes in mid-air and starts no jump.
    HelperTutorial::Stop();
    if (!IsGrounded()) return;
    AudioController::PlaySound("Rustle_plastic_1");
    m_TouchTheGround = false;
    const bool toTheLeft = Camera::Main()->PointerInWorld().x < m_character->Owner()->Position().x;
    if (toTheLeft != (m_character->Direction() == Character::kFacingLeft)) m_character->FlipCharacter();
    _body->AddImpulse({toTheLeft ? -m_horizontalForce : m_horizontalForce, m_verticalForce});
}

// Reached from ResetAttraction and OnDisable alike, so it can run with no listener registered.
void PoolAttractionController::StopListening() {
    EventAggregator::RemoveListener<PoolTapped>(this);
}

void PoolAreaButton::Action() {
    EventAggregator::Invoke<PoolTapped>();
}

void BallPool::Start() {
    // Eleven colours make indices 0 to 10, so the upper bound has to be exclusive.
    const int choice = Random::Range(0, static_cast<int>(std::size(m_hexColors)));
    GetComponent<SVGColor>()->SetColor(Color::Hex(m_hexColors[choice]));
}
