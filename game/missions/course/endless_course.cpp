/*
 * Keeps a course going with a fixed stock of chunks, which move between the pool, the current
 * chunk and the queue of those behind. Awake fills the pool; Stream then watches the distances and
 * asks the game, through GenerateLevel and PatternToPool, to lay or take up a chunk. Lay and
 * TakeUpOldest do the moving.
 */
#include "game/missions/course/endless_course.h"

#include "engine/assets/fields.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

namespace {
constexpr float kLeftBehind = 60.f;
constexpr float kPauseBeforeLine = 0.5f;
}  // namespace

void EndlessCourse::Describe(Fields& fields) {
    MissionBase::Describe(fields);
    fields.Optional("m_Patterns", m_Patterns);
    fields.Optional("m_CountPatternInPool", m_CountPatternInPool);
    fields.Optional("m_CurrentPattern", m_CurrentPattern);
    fields.Optional("m_MaxTimeForGame", m_MaxTimeForGame);
    fields.Optional("m_OnScoreUpdate", m_OnScoreUpdate);
}

void EndlessCourse::Awake() {
    for (const auto& pattern : m_Patterns) {
        // 3 templates at 2 copies each make 6 hidden chunks. Templates added to m_Patterns later
        // get no copies.
        for (int copy = 0; copy < m_CountPatternInPool; ++copy)
            m_PatternsPool.emplace_back(Instantiate(pattern))->Owner()->SetActive(false);
    }
}

std::vector<Ref<PatternLevel>> EndlessCourse::Patterns() const {
    std::vector<Ref<PatternLevel>> all(m_LastPattern.begin(), m_LastPattern.end());
    all.insert(all.end(), m_PatternsPool.begin(), m_PatternsPool.end());
    all.push_back(m_CurrentPattern);
    return all;
}

PlayingSound EndlessCourse::Instruct(std::initializer_list<std::string> lines) {
    return AudioController::PlaySound(lines, StreamGroup::VOICE, kPauseBeforeLine);
}

void EndlessCourse::Stream(Vec3 player, float lookAhead) {
    const auto distanceTo = [player](Vec2 marker) { return glm::distance(player, Vec3(marker, 0.f)); };
    if (distanceTo(m_CurrentPattern->EndPatternPosition()) <= lookAhead) GenerateLevel();
    // Nothing lies behind until the first Lay, and front needs an element.
    if (!m_LastPattern.empty() && distanceTo(m_LastPattern.front()->StartPatternPosition()) >= kLeftBehind)
        PatternToPool();
}

void EndlessCourse::Lay(Ref<PatternLevel> chunk) {
    // The parameter is a copy, so it stays valid even when the caller passed an element of the
    // pool that is erased here.
    std::erase(m_PatternsPool, chunk);
    chunk->SetPosition(m_CurrentPattern->EndPatternPosition());
    chunk->Owner()->SetActive(true);
    // With A and B behind and C current, laying D leaves A, B and C behind and makes D current.
    m_LastPattern.push_back(std::exchange(m_CurrentPattern, chunk));
}

// Needs at least one chunk behind. It is returned so that the caller can go on working with it.
Ref<PatternLevel> EndlessCourse::TakeUpOldest() {
    const Ref<PatternLevel> oldest = m_LastPattern.front();
    m_LastPattern.pop_front();
    oldest->Owner()->SetActive(false);
    m_PatternsPool.push_back(oldest);
    return oldest;
}
