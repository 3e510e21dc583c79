/*
 * Feeds all cars the same speed, moveSpeed plus m_speedModifier, and raises the modifier for a
 * while after a tap on a car. The tap arrives as an event carrying the car, and SpeedUpTrain
 * starts Steam for it unless it is steaming already. ProcessAttraction moves nothing until
 * Activate sets m_isActive; ResetAttraction clears it and puts the cars back. A car that changes
 * track calls back through FlipTiblo.
 */
#include "game/missions/attractions/rides/train_controller.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/event_hubs.h"
#include "game/interaction/family/character.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/missions/attractions/rides/train_part.h"

using namespace engine;

ENGINE_COMPONENT(TrainController);

namespace {
constexpr int kRiderTopOrder = 5;
constexpr float kLeastCheerPause = 5.f, kMostCheerPause = 9.f;
constexpr float kSteamSpeed = 2.f, kSteamPitch = 1.5f;
constexpr float kSpeedChangeSeconds = 3.f, kFullSteamSeconds = 1.f;
}  // namespace

void TrainController::Describe(Fields& fields) {
    AttractionBase::Describe(fields);
    fields.Required("m_trainParts", m_trainParts);
    fields.Optional("moveSpeed", moveSpeed);
}

void TrainController::OnEnable() {
    EventAggregator::AddListener<EventsContainer::OnClickTrainPart>(this, &TrainController::SpeedUpTrain);
}

void TrainController::OnDisable() {
    EventAggregator::RemoveListener<EventsContainer::OnClickTrainPart>(this);
}

void TrainController::SetCharacterLayer(Ref<Character> character) {
    LayerController::SetOrderInLayer(character->Owner(), kRiderTopOrder, LayerController::LayerDirection::Max);
}

void TrainController::Activate() {
    if (!m_fakeProccess) m_TrainSound = AudioController::PlaySound("train_loop", StreamGroup::FX, 1.f, true);
    ShowBannerUnlessFake();
    m_isActive = true;
    for (const auto& car : m_trainParts) car->ActivateTrainPart();
}

void TrainController::ProcessAttraction() {
    if (!m_isActive) return;
    for (const auto& car : m_trainParts) car->Move(m_speedModifier + moveSpeed);
    // One cheer is pending at a time: a new one, 5 to 9 seconds ahead, is set only once _nextCheer
    // tests false. The fake train leaves here because the callback needs the rider.
    if (_nextCheer || m_fakeProccess) return;
    _nextCheer =
        tween::DelayedCall(this, Random::Range(kLeastCheerPause, kMostCheerPause), [this] { m_character->YesAnim(); });
}

void TrainController::ResetAttraction() {
    m_isActive = false;
    for (const auto& car : m_trainParts) car->ResetState();
}

void TrainController::SpeedUpTrain(const EventsContainer::OnClickTrainPart& tapped) {
    if (!tapped.Value->IsActive) StartRoutine(Steam(tapped.Value));
}

Routine TrainController::Steam(Ref<TrainInteractAction> car) {
    const auto animator = car->GetComponent<Animator>();
    car->IsActive = true;
    animator->SetBool("Steam", true);
    m_TrainSound.Pitch(kSteamPitch);
    // The extra speed climbs from 0 to 2 in 3 seconds, holds for 1 and falls for 3; with moveSpeed
    // at 1.5 the cars get 3.5 at the peak.
    co_await ChangeExtraSpeed(kSteamSpeed).Completion();
    co_await Seconds(kFullSteamSeconds);

    animator->SetBool("Steam", false);
    co_await ChangeExtraSpeed(0.f).Completion();
    car->IsActive = false;
    m_TrainSound.Pitch(1.f);
}

Tween TrainController::ChangeExtraSpeed(float to) {
    // Starts from the present modifier, so the speed does not jump.
    return tween::Value(this, m_speedModifier, to, kSpeedChangeSeconds,
                        [this](float speed) { m_speedModifier = speed; });
}

// The angle is not in degrees: TrainPart passes the y part of a rotation, about 1 for a half turn,
// so only zero or not zero can be told from it.
void TrainController::FlipTiblo(float angle) {
    if (m_fakeProccess) return;
    m_character->Owner()->SetLocalEulerAngles({0.f, angle == 0.f ? 0.f : 180.f, 0.f});
    m_character->FlipCharacter();
}
