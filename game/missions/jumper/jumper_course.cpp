/*
 * Turns the runner's contacts into events and keeps the state of what she touches. JumperItemBase
 * only reports; PuddleJumper decides, and calls Activate back on a puddle. When a chunk is
 * recycled, ResetPatter deactivates its listed elements so that they can be used again.
 */
#include "game/missions/jumper/jumper_course.h"

#include "core/runtime/utils.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/missions/runner/character_runner.h"

using namespace engine;

ENGINE_COMPONENT(Puddle);
ENGINE_COMPONENT(MovableJumperItem);
ENGINE_COMPONENT(JumperPatternLevel);
ENGINE_COMPONENT(FlowerKiosk);

void JumperItemBase::OnCollisionEnter(const Collision& collision) {
    if (collision.collider->GetComponent<CharacterRunner>())
        EventAggregator::Invoke(EventsContainer::OnCollisionJumperItem{this});
}

void Puddle::Describe(Fields& fields) {
    fields.Required("m_Animator", m_Animator);
}

void Puddle::Activate() {
    JumperItemBase::Activate();
    m_Animator->SetTrigger("Activate");
}

void Puddle::Deactivate() {
    JumperItemBase::Deactivate();
    // Clears a trigger the animator has not used yet, so a reused puddle does not splash by
    // itself.
    m_Animator->ResetTrigger("Activate");
}

void MovableJumperItem::Update() {
    // World x falls by m_MoveSpeed each second, whatever the frame rate: at speed 1, a 0.02 s
    // frame moves it 0.02.
    if (m_isMove) Owner()->SetPosition(Owner()->Position() - Vec3(m_MoveSpeed * Time::Delta(), 0.f, 0.f));
}

void MovableJumperItem::Deactivate() {
    m_isMove = false;
    Owner()->SetLocalPosition({m_StartPosition, 0.f});
}

void JumperPatternLevel::Describe(Fields& fields) {
    PatternLevel::Describe(fields);
    fields.Optional("m_InteractiveElements", m_InteractiveElements);
}

void JumperPatternLevel::ResetPatter() {
    for (const auto& element : m_InteractiveElements) element->Deactivate();
}

void FlowerKiosk::Describe(Fields& fields) {
    fields.Required("m_Characters", m_Characters);
}

void FlowerKiosk::OnEnable() {
    Utils::GetRandomElement(m_Characters)->SetActive(true);
}

void FlowerKiosk::OnDisable() {
    // Hides them all, since the pick made in OnEnable is not remembered.
    for (const auto& character : m_Characters) character->SetActive(false);
}
