/*
 * Turns the wheel a little every frame and turns each cabin back by the same angle. Its own Start
 * and Update replace those of the base, so no rider is fetched and Init is not called.
 */
#include "game/missions/attractions/rides/ferris_wheel_controller.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/interaction/family/character.h"
#include "game/interaction/visuals/layer_controller.h"

using namespace engine;

ENGINE_COMPONENT(FerrisWheelController);

namespace {
constexpr int kRiderTopOrder = 11;
constexpr float kDegreesPerSecond = 6.f;
}  // namespace

void FerrisWheelController::Describe(Fields& fields) {
    AttractionBase::Describe(fields);
    fields.Required("m_wheel", m_wheel);
    fields.Required("m_cabins", m_cabins);
}

void FerrisWheelController::SetCharacterLayer(Ref<Character> character) {
    LayerController::SetOrderInLayer(character->Owner(), kRiderTopOrder, LayerController::LayerDirection::Max);
}

void FerrisWheelController::Activate() {
    m_speed = kDegreesPerSecond;
}

void FerrisWheelController::ProcessAttraction() {
    // At 6 degrees a second a full turn takes 60 seconds. Repeat wraps the sum: 359.9 plus 0.3
    // becomes 0.2.
    m_angle = Repeat(m_angle + m_speed * Time::UnscaledDelta(), 360.f);
    Pose();
}

void FerrisWheelController::ResetAttraction() {
    m_speed = m_angle = 0.f;
    Pose();
}

void FerrisWheelController::Pose() {
    m_wheel->SetEulerAngles({0.f, 0.f, m_angle});
    // At 30 degrees a cabin gets -30 within its parent, which cancels the wheel's turn.
    for (const auto& cabin : m_cabins) cabin->SetLocalEulerAngles({0.f, 0.f, -m_angle});
}
