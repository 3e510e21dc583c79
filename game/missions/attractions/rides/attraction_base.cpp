/*
 * Takes a ride from seating to running. Start fetches the rider and ties two events of her
 * animation to the virtual steps, so SeatCharacter only has to set a trigger and the clip leads on
 * to the overrides. A fake ride skips this: it activates at once and is then driven by Update. Its
 * m_character stays unset, so derived rides must not touch the rider when fake.
 */
#include "game/missions/attractions/rides/attraction_base.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/character.h"
#include "game/interaction/visuals/pop_up_particle.h"
#include "game/missions/attractions/attraction_mission_controller.h"
#include "services/ads/banner_components.h"

using namespace engine;

namespace {
constexpr float kHeartsScale = 4.f;
}

void AttractionBase::Describe(Fields& fields) {
    fields.Optional("TargetCharacterPosition", TargetCharacterPosition);
    fields.Optional("SitCharacterPosition", SitCharacterPosition);
    fields.Optional("m_fakeProccess", m_fakeProccess);
    fields.Optional("_pose", _pose);
    fields.Method("Deactivate", this, &AttractionBase::Deactivate);
}

void AttractionBase::Start() {
    // Has to precede Init, since overrides of Init already use m_character.
    if (!m_fakeProccess) m_character = AttractionMissionController::Instance()->AttractionCharacter();
    Init();
    if (m_fakeProccess) return Activate();

    _characterAnimator = m_character->Animator;
    m_character->AnimationEventHandler->AddEvent("SeatToAttractionPlace",
                                                 {this, &AttractionBase::SeatToAttractionPlace});
    m_character->AnimationEventHandler->AddEvent("ActivateAttraction", {this, &AttractionBase::Activate});
}

void AttractionBase::Update() {
    if (m_fakeProccess) ProcessAttraction();
}

void AttractionBase::SeatCharacter() {
    _characterAnimator->SetTrigger("A_Appearance");
}

void AttractionBase::SeatToAttractionPlace() {
    // The hearts read her position, so they come first and burst where she stood, not on the seat.
    PopHearts();
    AttachToSeat();
    m_character->Owner()->SetLocalScale(Vec3(1.f));
    if (!_pose.empty()) _characterAnimator->SetBool(_pose, true);
}

void AttractionBase::PopHearts() const {
    PopUpParticle::Play(m_character->Owner()->Position())->Owner()->SetLocalScale(Vec3(kHeartsScale));
}

void AttractionBase::AttachToSeat() {
    m_character->Owner()->SetParent(SitCharacterPosition, Keep::LocalPose);
    // Measured from the seat, so the parent has to be set before.
    m_character->Owner()->SetLocalPosition(Vec3(0.f));
    SetCharacterLayer(m_character);
}

void AttractionBase::ShowBannerUnlessFake() const {
    if (!m_fakeProccess) SmallBannerManager::ShowBanner();
}
