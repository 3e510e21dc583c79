/*
 * Holds the things on the course and the chunks that recycle them. Each item reports a touch as an
 * event and leaves the consequence to the game. Stars and plain obstacles then hide themselves,
 * and ResetPatter shows the listed ones again. Rolling obstacles have their own cycle: shown by
 * SetPosition, set off by the runner entering the chunk, and put away by a chunk's trigger or by
 * ResetPatter.
 */
#include "game/missions/runner/runner_course.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/family/character.h"
#include "game/missions/runner/character_runner.h"

using namespace engine;

ENGINE_COMPONENT(CollectedItem);
ENGINE_COMPONENT(Obstacle);
ENGINE_COMPONENT(BalloonObstacle);
ENGINE_COMPONENT(MovableObstacle);
ENGINE_COMPONENT(RunnerPatternLevel);

namespace {
constexpr float kLongestRollStep = 1.f;
}

void CollectedItem::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<Character>()) return;
    EventAggregator::Invoke<EventsContainer::OnCollectItem>();
    Owner()->SetActive(false);
}

void Obstacle::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<Character>()) return;
    EventAggregator::Invoke<EventsContainer::OnCollisionObstacle>();
    Owner()->SetActive(false);
}

void BalloonObstacle::Describe(Fields& fields) {
    fields.Required("m_Animator", m_Animator);
}

void BalloonObstacle::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<Character>()) EventAggregator::Invoke(EventsContainer::OnCollisionBalloonObstacle{this});
}

void BalloonObstacle::SetActiveBalloon(bool whole) {
    m_Animator->SetBool("Active", whole);
}

void MovableObstacle::Describe(Fields& fields) {
    fields.Optional("m_Speed", m_Speed);
}

void MovableObstacle::Update() {
    if (!m_IsMove) return;
    const Vec3 at = Owner()->Position();
    // The step is capped for long frames: at speed 5 a 0.02 s frame moves it 0.1, but a 0.5 s
    // frame moves it 1 instead of 2.5.
    Owner()->SetPosition({at.x - std::min(m_Speed * Time::Delta(), kLongestRollStep), at.y, 0.f});
}

MovableObstacle& MovableObstacle::SetMove(bool move) {
    m_IsMove = move;
    return *this;
}

// Before Awake m_StartPosition is still zero; writing it would move the obstacle, and Awake would
// then record the wrong start.
MovableObstacle& MovableObstacle::SetStartPosition() {
    // One that has never been shown has not moved, and does not know its start yet.
    if (HasWoken()) Owner()->SetLocalPosition({m_StartPosition, 0.f});
    return *this;
}

void RunnerPatternLevel::Describe(Fields& fields) {
    PatternLevel::Describe(fields);
    fields.Optional("m_InteractiveElements", m_InteractiveElements);
    fields.Optional("m_MovableObstacles", m_MovableObstacles);
}

void RunnerPatternLevel::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<CharacterRunner>()) {
        for (const auto& obstacle : m_MovableObstacles) obstacle->SetMove(true);
    }
    if (const auto obstacle = other.GetComponent<MovableObstacle>()) PutAway(obstacle);
}

void RunnerPatternLevel::SetPosition(Vec2 point) {
    PatternLevel::SetPosition(point);
    // The base call comes first and places the chunk; the obstacles return to local positions
    // within it.
    for (const auto& obstacle : m_MovableObstacles) obstacle->SetStartPosition().Owner()->SetActive(true);
}

void RunnerPatternLevel::ResetPatter() {
    for (const auto& element : m_InteractiveElements) element->SetActive(true);
    // Hidden, unlike the elements above: SetPosition shows them when the chunk is laid again.
    for (const auto& obstacle : m_MovableObstacles) PutAway(obstacle);
}

void RunnerPatternLevel::PutAway(Ref<MovableObstacle> obstacle) {
    // Stopped as well as hidden, or it would roll on as soon as it is shown again.
    obstacle->SetMove(false).SetStartPosition().Owner()->SetActive(false);
}
