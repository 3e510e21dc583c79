/*
 * Runs the game from start to finish. Mission moves the cameras, sets the runner off and starts
 * the countdown; Update then lays chunks ahead of her, while events bring in stars and hits.
 * m_InGame gates streaming, points and hits, and EndGame is reached when the time or the health
 * runs out. TibloRunner adds its own events and holds the countdown back until the instruction has
 * been spoken.
 */
#include "game/missions/runner/runner.h"

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/visuals/background_cameras.h"
#include "game/missions/family/follow_camera.h"
#include "game/missions/framework/best_score.h"
#include "game/missions/framework/timer.h"
#include "game/missions/runner/character_runner.h"
#include "game/missions/runner/runner_course.h"

using namespace engine;

ENGINE_COMPONENT(Runner);
ENGINE_COMPONENT(TibloRunner);

namespace {
constexpr float kLookAhead = 30.f;
}

void Runner::Describe(Fields& fields) {
    EndlessCourse::Describe(fields);
    fields.Optional("m_Runner", m_Runner);
    fields.Required("m_CameraRepeatBackground", m_CameraRepeatBackground);
    // StartRunning and EndGame need it set; Jumper uses neither of them, so it can do without.
    fields.Optional("m_CameraRepeatEnvironment", m_CameraRepeatEnvironment);
    fields.Optional("m_Health", m_Health);
    fields.Optional("m_OnHealthUpdate", m_OnHealthUpdate);
}

void Runner::Awake() {
    EndlessCourse::Awake();
    Utils::ShuffleThis(m_PatternsPool);
}

void Runner::OnEnable() {
    EventAggregator::AddListener<EventsContainer::OnCollectItem>(this, &Runner::CollectStar);
    EventAggregator::AddListener<EventsContainer::OnCollisionObstacle>(this, &Runner::CollisionObstacle);
}

void Runner::OnDisable() {
    EventAggregator::RemoveListener<EventsContainer::OnCollectItem>(this);
    EventAggregator::RemoveListener<EventsContainer::OnCollisionObstacle>(this);
}

void Runner::Update() {
    if (m_InGame) Stream(m_Runner->Owner()->Position(), kLookAhead);
}

void Runner::GenerateLevel() {
    const int lastKind = m_CurrentPattern->Index();
    // Takes the first chunk of another kind: after kind 2, a pool of 2, 2, 5 gives 5. If none
    // differs, nothing is laid on this call.
    const auto next = std::ranges::find_if(m_PatternsPool, [=](auto& chunk) { return chunk->Index() != lastKind; });
    if (next == m_PatternsPool.end()) return;
    Lay(*next);
    Utils::ShuffleThis(m_PatternsPool);
}

void Runner::PatternToPool() {
    // Undoes what the run did to the chunk before it is used again.
    TakeUpOldest()->ResetPatter();
}

void Runner::Mission() {
    StartRunning();
    StartCountdown();
}

void Runner::StartRunning() {
    m_CameraRepeatBackground->StartMove();
    m_CameraRepeatEnvironment->StartMove();
    if (m_Health != kNoHealth) m_OnHealthUpdate(m_Health);
    m_InGame = true;
    SendRunnerOff();
}

void Runner::SendRunnerOff() {
    Quorvel::CameraController::instance->m_Target = m_Runner->Owner();
    // The family is drawn facing left.
    m_Runner->FlipCharacter();
    m_Runner->StartGame();
    Timer::instance->Show();
}

void Runner::StartCountdown() {
    const auto endUnlessOver = [this] {
        // Health may have run out first; without the check the game would end twice.
        if (m_InGame) EndGame();
    };
    Timer::instance->StartTimer(m_MaxTimeForGame, 0.f).OnComplete({this, endUnlessOver});
}

void Runner::AddPoint(bool fly) {
    if (m_InGame) m_OnScoreUpdate(++m_CountPoints, fly);
}

void Runner::CollectStar() {
    AddPoint(true);
}

void Runner::CollisionObstacle() {
    if (!m_InGame) return;
    // The knock-back comes even without health. With health, a start of 3 reaches 0 on the third
    // hit, which ends the game.
    m_Runner->CollisionWithObstacle();
    if (m_Health == kNoHealth) return;
    m_OnHealthUpdate(--m_Health);
    if (m_Health == 0) EndGame();
}

void Runner::EndGame() {
    m_CameraRepeatEnvironment->StopMove();
    FinishRunning();
}

void Runner::FinishRunning() {
    m_CameraRepeatBackground->StopMove();
    Timer::instance->StopTimer();
    m_Runner->StopGame();
    // From here on streaming stops, and points and hits are ignored.
    m_InGame = false;
    BestScore::ShowAndKeep(m_CountPoints);
    Timer::instance->Hide();
}

void TibloRunner::OnEnable() {
    // The base listeners stay, so stars and obstacles work here too.
    Runner::OnEnable();
    EventAggregator::AddListener<EventsContainer::OnTapPatricles>(this, &TibloRunner::OnTapPatricles);
    EventAggregator::AddListener<EventsContainer::OnCollisionBalloonObstacle>(this,
                                                                              &TibloRunner::CollisionBalloonObstacle);
}

void TibloRunner::OnDisable() {
    Runner::OnDisable();
    EventAggregator::RemoveListener<EventsContainer::OnTapPatricles>(this);
    EventAggregator::RemoveListener<EventsContainer::OnCollisionBalloonObstacle>(this);
}

void TibloRunner::Mission() {
    // Running starts at once, so points and hits count during the instruction; only the countdown
    // waits for its end.
    StartRunning();
    m_Voice.Stop();
    m_Voice = Instruct({"tb_qv-142", "tb_qv-143", "tb_qv-127", "tb_qv-128"});
    m_Voice.OnComplete({this, &TibloRunner::StartCountdown});
}

void TibloRunner::OnTapPatricles() {
    AddPoint(false);
}

void TibloRunner::CollisionBalloonObstacle() {
    if (!m_InGame) return;
    // A balloon below her pops and bounces her without loss of health. If none is found underfoot,
    // the contact counts as an ordinary obstacle.
    for (const auto& below : m_Runner->BoxesUnderfoot()) {
        if (const auto balloon = below->GetComponent<BalloonObstacle>()) {
            balloon->SetActiveBalloon(false);
            return m_Runner->CollisionWithBalloonObstacle();
        }
    }
    Runner::CollisionObstacle();
}
