/*
 * Plays the ride as one routine, from the walk to the stairs to the unloading of the attraction,
 * with each step awaited before the next begins. Activate starts it without waiting for its end,
 * so the banner does not wait for the slide. SitForSlide and CharacterJoyAnimation are also
 * offered by name to be called separately. Without a rider StartSlide does nothing, so a fake
 * slide stands still.
 */
#include "game/missions/attractions/rides/slide_controller.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/missions/attractions/attraction_mission_controller.h"
#include "game/missions/family/family_members.h"

using namespace engine;

ENGINE_COMPONENT(SlideController);

namespace {
constexpr int kWaitingOrder = 1000, kRiderTopOrder = 40;
constexpr float kWalkingSpeed = 2.f;
constexpr float kSitSeconds = 0.3f, kSlideSeconds = 2.8f;
constexpr const char* kStepsAndSlide = "Footsteps+slide_down";
}  // namespace

void SlideController::Describe(Fields& fields) {
    AttractionBase::Describe(fields);
    fields.Required("m_stairsPoint", m_stairsPoint);
    fields.Required("m_startPoint", m_startPoint);
    fields.Required("m_sitPoint", m_sitPoint);
    fields.Required("m_middlePoint", m_middlePoint);
    fields.Required("m_endPoint", m_endPoint);
    fields.Method("StartSlide", this, &SlideController::StartSlide);
    fields.Method("SitForSlide", this, &SlideController::SitForSlide);
    fields.Method("CharacterJoyAnimation", this, &SlideController::CharacterJoyAnimation);
}

void SlideController::OnDestroy() {
    // The sound is stopped by name because no handle is kept; it may still be playing if the ride
    // goes away in mid-slide.
    AudioController::StopSound(kStepsAndSlide);
}

void SlideController::Init() {
    if (!m_fakeProccess) LayerController::SetOrderInLayer(m_character->Owner(), kWaitingOrder);
}

void SlideController::SetCharacterLayer(Ref<Character> character) {
    LayerController::SetOrderInLayer(character->Owner(), kRiderTopOrder, LayerController::LayerDirection::Max);
}

void SlideController::Activate() {
    StartSlide();
    ShowBannerUnlessFake();
}

void SlideController::StartSlide() {
    if (m_character) StartRoutine(Slide());
}

void SlideController::SitForSlide() {
    if (m_character) _characterAnimator->SetTrigger("SitForSlide");
}

void SlideController::CharacterJoyAnimation() {
    if (const auto heroine = m_character.As<Characters::Tiblo>()) heroine->JoySand();
}

Routine SlideController::Slide() {
    AudioController::PlaySound(kStepsAndSlide);
    co_await WalkTo(m_stairsPoint);
    co_await WalkTo(m_startPoint);
    co_await tween::Move(m_character->Owner(), m_sitPoint->Position(), kSitSeconds).Completion();

    SitForSlide();
    const std::vector<Vec3> chute{m_middlePoint->Position(), m_endPoint->Position()};
    co_await tween::Path(m_character->Owner(), chute, kSlideSeconds, PathType::CatmullRom)
        .SetEase(Ease::OutCubic)
        .Completion();
    // Comes last, since the steps before it still need the rider and the points.
    AttractionMissionController::Instance()->UnloadAttraction();
}

// Polls IsMove once a frame until the walk is over, and returns at once if it is already false
// after Play. The point is taken by value so that the coroutine keeps its own reference while
// suspended.
Routine SlideController::WalkTo(Ref<SceneObject> point) {
    m_character->SetTarget(point).SetMoveSpeed(kWalkingSpeed).Play();
    while (m_character->IsMove) co_await NextFrame();
}
