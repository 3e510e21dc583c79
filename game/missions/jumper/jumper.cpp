/*
 * Runs the course with solid contacts in place of stars and obstacles. The runner sets off at
 * once, while streaming and the countdown wait in Begin for the instruction to end. Contacts
 * arrive as events and are judged by CollisionJumperItem.
 */
#include "game/missions/jumper/jumper.h"

#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/visuals/background_cameras.h"
#include "game/missions/jumper/jumper_course.h"
#include "game/missions/runner/character_runner.h"

using namespace engine;

ENGINE_COMPONENT(PuddleJumper);

// Runner::OnEnable is not called, so star and obstacle events do not reach this game.
void Jumper::OnEnable() {
    EventAggregator::AddListener<EventsContainer::OnCollisionJumperItem>(
        this, [this](const EventsContainer::OnCollisionJumperItem& event) { CollisionJumperItem(event.Value); });
}

void Jumper::OnDisable() {
    EventAggregator::RemoveListener<EventsContainer::OnCollisionJumperItem>(this);
}

void Jumper::Mission() {
    m_CameraRepeatBackground->StartMove();
    SendRunnerOff();
    if (m_Voice.IsPlaying()) {
        m_Voice.OnComplete({this, &Jumper::Begin});
    } else {
        Begin();
    }
}

void Jumper::Begin() {
    m_InGame = true;
    StartCountdown();
}

void PuddleJumper::CollisionJumperItem(Ref<JumperItemBase> item) {
    if (item.As<MovableJumperItem>()) return m_Runner->CollisionWithObstacle();
    // A puddle already splashed gives nothing until Deactivate resets it.
    if (!item.As<Puddle>() || item->IsActive()) return;
    // Touching a puddle does not score by itself: the cast below her feet must find one too.
    for (const auto& below : m_Runner->BoxesUnderfoot()) {
        if (!below->GetComponent<Puddle>()) continue;
        item->Activate();
        ++m_CountPoints;
        if (m_InGame) m_OnScoreUpdate(m_CountPoints, true);
    }
}
