/*
 * Seats the rider by tweens instead of her clip, turns the carousel through its animator's Speed,
 * and keeps the horses sorted as they pass behind and in front of the column. Mount runs the whole
 * boarding and calls Activate itself. Events of the turning clip call SetNewLayerHorses, which
 * depends on m_currentHorseIndex staying in step with the clip; ResetAttraction sets both back
 * together. Music muted by Activate is given back in OnDestroy.
 */
#include "game/missions/attractions/rides/carousel_controller.h"

#include "core/audio/audio_stream_container.h"
#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/character.h"
#include "game/interaction/visuals/layer_controller.h"

using namespace engine;

ENGINE_COMPONENT(CarouselController);

namespace {

using enum LayerController::LayerDirection;

constexpr int kRiderOrder = 6;
constexpr float kTurningSpeed = 0.3f;
constexpr float kMountingScale = 0.4f, kShrinkSeconds = 0.3f, kGrowSeconds = 0.25f;
constexpr int kBackHorseAtRest = 3;

struct Quarter {
    int order;
    LayerController::LayerDirection end;
};
/// Behind the column, beside it, in front of everything, and beside it again.
constexpr Quarter kQuarters[] = {{0, Max}, {3, Min}, {20, Min}, {3, Min}};

}  // namespace

void CarouselController::Describe(Fields& fields) {
    AttractionBase::Describe(fields);
    fields.Required("m_animationEventHandler", m_animationEventHandler);
    fields.Required("m_horses", m_horses);
}

void CarouselController::OnDestroy() {
    if (_hasMutedMusic) AudioController::MuteStreams(StreamGroup::MUSIC, false);
}

void CarouselController::Init() {
    _animator = GetComponent<Animator>();
    m_animationEventHandler->AddEvent("SetNewLayerHorses", {this, &CarouselController::SetNewLayerHorses});
}

void CarouselController::SeatCharacter() {
    StartRoutine(Mount());
}

Routine CarouselController::Mount() {
    co_await tween::Scale(m_character->Owner(), kMountingScale, kShrinkSeconds).Completion();
    PopHearts();
    // Unlike the base version, this seating leaves her at scale 0.4, from which the next tween
    // grows her to full size.
    SeatToAttractionPlace();
    co_await tween::Scale(m_character->Owner(), 1.f, kGrowSeconds).Completion();
    Activate();
}

void CarouselController::SeatToAttractionPlace() {
    AttachToSeat();
    _characterAnimator->SetTrigger("A_SitOnHorse");
    m_character->Rotate();
}

void CarouselController::SetCharacterLayer(Ref<Character> character) {
    LayerController::SetOrderInLayer(character->Owner(), kRiderOrder, Min);
}

void CarouselController::Activate() {
    speed = kTurningSpeed;
    if (m_fakeProccess) return;
    AudioController::PlaySound("Hors_circle", StreamGroup::FX, 1.f, true);
    if (!AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted()) {
        AudioController::MuteStreams(StreamGroup::MUSIC, true);
        _hasMutedMusic = true;
    }
    ShowBannerUnlessFake();
}

void CarouselController::ProcessAttraction() {
    if (speed != 0.f) _animator->SetFloat("Speed", speed);
}

void CarouselController::ResetAttraction() {
    m_currentHorseIndex = kBackHorseAtRest;
    speed = 0.f;
    _animator->SetFloat("Speed", 0.f);
    SetNewLayerHorses();
    _animator->Play("CarouselMoveAnimation");
}

// The four entries go to four consecutive horses, and one further step moves the start on. With
// four horses and index 3, horse 3 goes behind, 0 beside, 1 in front and 2 beside; the index comes
// round to 3 and ends at 0 for the next quarter. An index outside m_horses makes at() throw.
void CarouselController::SetNewLayerHorses() {
    for (const Quarter& quarter : kQuarters) {
        LayerController::SetOrderInLayer(m_horses.at(m_currentHorseIndex), quarter.order, quarter.end);
        NextHorse();
    }
    NextHorse();
}

void CarouselController::NextHorse() {
    if (++m_currentHorseIndex == std::ssize(m_horses)) m_currentHorseIndex = 0;
}
