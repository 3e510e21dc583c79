/*
 * Drives one visit to a ride, from the choice left in BufferManager to the end of the mission.
 * Awake spawns the girl, Mission places her and the camera at the chosen ride, and the play
 * buttons appear after the greeting. A button's static event then reaches LoadAttraction, which
 * seats her and lets Update drive the ride, until UnloadAttraction closes the visit.
 */
#include "game/missions/attractions/attraction_mission_controller.h"

#include <utility>

#include "core/runtime/buffer_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/family/character.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/missions/attractions/attraction_character_spawner.h"
#include "game/missions/attractions/attraction_controls.h"
#include "game/missions/attractions/rides/attraction_base.h"

using namespace engine;

ENGINE_COMPONENT(AttractionMissionController);

namespace {
constexpr float kCameraZ = -10.f;
constexpr int kWaitingOrder = 55;
constexpr float kFarewellSeconds = 1.8f;
}  // namespace

Ref<AttractionMissionController> AttractionMissionController::Instance() {
    // Searches the scene when asked before this component's Awake has set the reference.
    if (!_instance) _instance = FindFirst<AttractionMissionController>();
    return _instance;
}

void AttractionMissionController::Describe(Fields& fields) {
    MissionBase::Describe(fields);
    fields.Required("m_characterSpawner", m_characterSpawner);
    fields.Required("m_guiAttraction", m_guiAttraction);
    fields.Required("m_attractions", m_attractions);
    fields.Required("m_attractionsPosition", m_attractionsPosition);
    fields.Method("UnloadAttraction", this, &AttractionMissionController::UnloadAttraction);
}

void AttractionMissionController::Awake() {
    _instance = this;
    // The girl is spawned here so that she exists before Mission uses her. Without a stored choice
    // Tiblo comes.
    _character =
        m_characterSpawner->SpawnCharacter(BufferManager::GetVar(ParkVisit::kCharacter, Enums::Characters::Tiblo));
}

void AttractionMissionController::OnEnable() {
    AttractionSelectButton::LoadAttraction += {this, &AttractionMissionController::LoadAttraction};
}

void AttractionMissionController::OnDisable() {
    AttractionSelectButton::LoadAttraction -= {this, &AttractionMissionController::LoadAttraction};
}

void AttractionMissionController::Update() {
    // Empty until a play button is pressed, so a ride that is merely on view is not processed.
    if (m_selectedAttraction) m_selectedAttraction->ProcessAttraction();
}

void AttractionMissionController::Mission() {
    m_camera = Camera::Main();
    m_currentAttraction = BufferManager::GetVar<Attraction>(ParkVisit::kAttraction);
    // The enum value is the index into both lists, so their order must match it: Carousel is 2 and
    // takes the third entry of each. A list that is too short makes at() throw.
    const auto index = static_cast<std::size_t>(m_currentAttraction);
    const auto ride = m_attractions.at(index);
    ride->SetEnabled(true);
    // Only x and y come from the marker; z stays fixed, which keeps the camera at its distance
    // from the scene.
    m_camera->Owner()->SetPosition({Vec2(m_attractionsPosition.at(index)->Position()), kCameraZ});

    const auto girl = _character->Owner();
    // Detached first, so that the scale and position set below are not affected by a parent.
    girl->SetParent(nullptr);
    LayerController::SetOrderInLayer(girl, kWaitingOrder);
    girl->SetLocalScale(Vec3(1.f));
    girl->SetPosition(ride->TargetCharacterPosition->Position());

    m_Voice = AudioController::PlayVoice("tb_qv-146");
    // The play buttons wait for the end of the spoken line, so the ride cannot be started from
    // them during the greeting.
    m_Voice.OnComplete({this, [this] { m_guiAttraction->EnablePlayButtons(); }});
    _character->YesAnim();
}

void AttractionMissionController::LoadAttraction(Attraction attraction) {
    // The ride comes from the pressed button, not from m_currentAttraction. Setting it is what
    // makes Update begin processing.
    m_selectedAttraction = m_attractions.at(static_cast<std::size_t>(attraction));
    m_selectedAttraction->SeatCharacter();
    m_guiAttraction->DisablePlayButtons();
}

void AttractionMissionController::UnloadAttraction() {
    // exchange returns the old value while setting the flag: the first call sees false and goes
    // on, later ones see true and leave. The flag is not reset, so End is scheduled once.
    if (std::exchange(_isUnloading, true)) return;
    m_guiAttraction->CompleteAttraction();
    tween::DelayedCall(this, kFarewellSeconds, [this] { End(); });
}
