/*
 * Drives the swing by small impulses in FixedUpdate, while ProcessAttraction tilts the rider from
 * the angle the physics has given the seat. Init records the resting pose before Activate, and
 * ResetAttraction returns to it. A fake swing is pushed just the same, only without a rider to
 * tilt.
 */
#include "game/missions/attractions/rides/swing_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/rigidbody.h"
#include "game/interaction/family/character.h"
#include "game/interaction/visuals/layer_controller.h"

using namespace engine;

ENGINE_COMPONENT(SwingController);

namespace {
constexpr int kRiderOrder = 5;
/// She leans against the swing: 15 degrees when the seat is at 26.
constexpr float kLeanPerDegree = -15.f / 26.f;
}  // namespace

void SwingController::Describe(Fields& fields) {
    AttractionBase::Describe(fields);
    fields.Required("m_rigidbody2D", m_rigidbody2D);
    fields.Optional("m_force", m_force);
}

void SwingController::FixedUpdate() {
    // A speed of 0 counts as positive, so the first impulse gets the swing going from rest.
    if (isActive) m_rigidbody2D->AddImpulse({m_rigidbody2D->Velocity().x >= 0.f ? m_force : -m_force, 0.f});
}

void SwingController::Init() {
    _restPosition = m_rigidbody2D->Owner()->Position();
    _restRotation = m_rigidbody2D->Owner()->Rotation();
}

void SwingController::SetCharacterLayer(Ref<Character> character) {
    LayerController::SetOrderInLayer(character->Owner(), kRiderOrder);
}

void SwingController::Activate() {
    isActive = true;
    ShowBannerUnlessFake();
}

void SwingController::ProcessAttraction() {
    if (!isActive || m_fakeProccess) return;
    // DeltaAngle brings the angle into -180 to 180: a seat at 350 degrees counts as -10 and leans
    // her by about 5.8 instead of -202.
    const float seatAngle = DeltaAngle(0.f, m_rigidbody2D->Owner()->EulerAngles().z);
    m_character->Owner()->SetLocalEulerAngles({0.f, 0.f, seatAngle * kLeanPerDegree});
}

void SwingController::ResetAttraction() {
    isActive = false;
    m_rigidbody2D->Owner()->SetPosition(_restPosition);
    m_rigidbody2D->Owner()->SetRotation(_restRotation);
    // Without clearing both speeds the seat would swing on from its resting pose.
    m_rigidbody2D->SetVelocity(Vec2(0.f));
    m_rigidbody2D->SetAngularVelocity(0.f);
}
