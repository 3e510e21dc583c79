/*
 * Moves the fairy's carrier at a fixed pace and passes her moods on to the animator. Each fixed
 * step does nothing until SetMove switches it on; then it drifts right, if allowed, and bobs about
 * the height stored at Awake. A tap only sends an event, so freeing her is left to whoever
 * listens.
 */
#include "game/missions/fairy/tiblo_fairy_character.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"

using namespace engine;

ENGINE_COMPONENT(TibloFairyCharacter);

void TibloFairyCharacter::Describe(Fields& fields) {
    ActionItemBase::Describe(fields);
    fields.Optional("m_Speed", m_Speed);
    fields.Optional("m_SpeedY", m_SpeedY);
    fields.Optional("m_YMoveRange", m_YMoveRange);
    fields.Required("m_Animator", m_Animator);
}

void TibloFairyCharacter::FixedUpdate() {
    if (!m_InGame) return;
    Vec2 position = Owner()->Position();
    // Inside the band the last direction holds. With a start height of 1 and a range of 2, she
    // turns down above 3 and up below -1.
    if (m_MoveRight) position.x += m_Speed * Time::kFixedDelta;
    // Outside the band she always heads back, so that a rounding error cannot leave her trembling on its edge.
    if (std::abs(position.y - m_StartYPosition) > m_YMoveRange) m_MoveTop = position.y < m_StartYPosition;
    position.y += (m_MoveTop ? m_SpeedY : -m_SpeedY) * Time::kFixedDelta;
    Owner()->SetPositionXY(position);
}

void TibloFairyCharacter::Action() {
    EventAggregator::Invoke<EventsContainer::OnFairyFree>();
}

Tween TibloFairyCharacter::MoveTo(Vec2 offset, float duration) {
    // The offset counts from where she is at the call, not from her starting height.
    return tween::Move(Owner(), {Vec2(Owner()->Position()) + offset, 0.f}, duration).SetEase(Ease::OutQuint);
}

void TibloFairyCharacter::Confuse() {
    m_Animator->SetTrigger("Confuse");
}

void TibloFairyCharacter::PushOff() {
    m_Animator->SetTrigger("PushOff");
}

void TibloFairyCharacter::Ribbon(bool tied) {
    m_Animator->SetBool("Ribbon", tied);
}

void TibloFairyCharacter::Bubble(bool caught) {
    m_Animator->SetBool("Bubble", caught);
}

void TibloFairyCharacter::SetOvverideAnimator(std::shared_ptr<AnimatorController> controller) {
    m_Animator->SetController(std::move(controller));
}
