/*
 * Runs the park's map, from the girl's arrival to the switch to the ride scene. A tapped icon
 * bounces and then sends an event through EventAggregator, which AttractionsMap answers by
 * spending a ticket or showing a wish. The visitor and the chosen ride are left in BufferManager,
 * where the ride scene picks them up. The character exists only from Start on, and the selected
 * flag lets a single choice through.
 */
#include "game/missions/attractions/map/attractions_map.h"

#include "core/runtime/buffer_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/scenes/scene_loader.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/character.h"
#include "game/interaction/family/wish_cloud.h"
#include "game/interaction/visuals/tween_utils.h"
#include "game/missions/attractions/attraction_character_spawner.h"
#include "game/missions/attractions/map/tickets_controller.h"

using namespace engine;

ENGINE_COMPONENT(AttractionOnMap);
ENGINE_COMPONENT(AttractionsMap);

namespace {

constexpr float kIconPunch = 0.3f;
constexpr float kCharacterScale = 0.65f;
constexpr float kNodSeconds = 2.f;
constexpr float kCameraSeconds = 6.f;
constexpr const char* kEndOfNo = "OnEndNoAnimation";

/// The sister who has just woken up comes along; otherwise whoever came last.
Enums::Characters ChooseVisitor() {
    const std::string& previous = SceneLoaderBase::GetPreviousSceneName();
    if (previous == "TibloSleep") return Enums::Characters::Tiblo;
    if (previous == "LupsiSleep") return Enums::Characters::Lupsi;
    return BufferManager::GetVar(ParkVisit::kCharacter, Enums::Characters::Tiblo);
}

void StopWishing() {
    // Called whether or not a wish was made, so it first checks that the cloud is showing.
    if (WishCloud::instance->IsActive()) WishCloud::instance->Hide();
}

}  // namespace

void AttractionOnMap::Describe(Fields& fields) {
    ActionItemBase::Describe(fields);
    fields.Required("AttractionType", AttractionType);
}

void AttractionOnMap::Action() {
    // A second tap during the bounce finishes the first one, so that the new punch starts from the
    // icon's resting scale and not from a stretched one.
    _punch.Complete();
    _punch = TransformUtils::PunchScale(this, kIconPunch).OnComplete([this] {
        // Sent only when the bounce is over, so the map reacts after the child has seen the tap
        // answered.
        EventAggregator::Invoke(EventsContainer::OnClickAttractionOnMap{this});
    });
}

void AttractionsMap::Describe(Fields& fields) {
    fields.Required("m_characterSpawner", m_characterSpawner);
    fields.Required("m_characterPoint", m_characterPoint);
    fields.Optional("m_attractionsOnMap", m_attractionsOnMap);
    fields.Required("m_ticketsController", m_ticketsController);
    fields.Method("LoadAttraction", this, &AttractionsMap::LoadAttraction);
    fields.Method("MoveCameraToCenter", this, &AttractionsMap::MoveCameraToCenter);
    fields.Method("DisableAttractionsOnMap", this, &AttractionsMap::DisableAttractionsOnMap);
}

void AttractionsMap::OnEnable() {
    EventAggregator::AddListener<EventsContainer::OnClickAttractionOnMap>(this, &AttractionsMap::SelectAttraction);
}

void AttractionsMap::OnDisable() {
    EventAggregator::RemoveListener<EventsContainer::OnClickAttractionOnMap>(this);
    // Disabling can come before Start has spawned the girl. Otherwise the handler must go, as it
    // was added for this component.
    if (_character) _character->AnimationEventHandler->RemoveEvent(kEndOfNo);
}

void AttractionsMap::Start() {
    const Enums::Characters visitor = ChooseVisitor();
    // Written back even when it was just read, so the ride scene spawns the same sister and a
    // later visit without a sleep scene before it finds her again.
    BufferManager::SetVar(ParkVisit::kCharacter, visitor);
    _character = m_characterSpawner->SpawnCharacter(visitor);
    _character->Owner()->SetPosition(m_characterPoint->Position());
    _character->Owner()->SetLocalScale(Vec3(kCharacterScale));
    // The wish cloud stays up as long as the head shake: the animation's end event hides it.
    _character->AnimationEventHandler->AddEvent(kEndOfNo, {this, [] { StopWishing(); }});
}

void AttractionsMap::SelectAttraction(const EventsContainer::OnClickAttractionOnMap& tapped) {
    // Must come before the ticket check, because HasTicket also spends. Two icons tapped within
    // one bounce both report here, and without this test the second would cost another ticket and
    // replace the chosen ride.
    if (m_AttractionIsSelected) return;
    if (!m_ticketsController->HasTicket()) {
        _character->NoAnim();
        WishCloud::instance->Show();
        return;
    }
    // A wish from an earlier refused tap may still be showing when a ticket has since been gained.
    StopWishing();
    DisableAttractionsOnMap();
    m_AttractionIsSelected = true;
    // Stored before the scene changes, since the ride scene reads it to find its ride.
    BufferManager::SetVar(ParkVisit::kAttraction, tapped.Value->AttractionType);
    _character->YesAnim();
    // Leaves two seconds for the nod before the scene is switched. The icons are already off by
    // then.
    tween::DelayedCall(this, kNodSeconds, [this] {
        Log::Info("Animation complete!");
        LoadAttraction();
    });
}

void AttractionsMap::LoadAttraction() {
    WEQ::SceneLoader::SwitchToScene(Scenes::TibloAttractions);
}

void AttractionsMap::MoveCameraToCenter() {
    // Only y is moved, to 0; the camera keeps its x and its depth.
    tween::MoveY(Camera::Main()->Owner(), 0.f, kCameraSeconds).SetEase(Ease::InOutCubic);
}

void AttractionsMap::DisableAttractionsOnMap() {
    // The list is optional and may lack an icon, in which case the selected flag still turns its
    // taps away.
    for (const auto& icon : m_attractionsOnMap) icon->SetClick(false);
}
