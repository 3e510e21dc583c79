#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/scene_event.h"
#include "game/missions/course/pattern_level.h"
#include "game/missions/framework/mission_base.h"

/// A timed, scored game on a course without end: chunks are laid ahead of the player, and taken up far behind her to
/// be laid again. A game says which chunk comes next, and when a chunk is made fresh.
class EndlessCourse : public MissionBase {
public:
    void Describe(engine::Fields& fields) override;
    /// Makes all the copies there will ever be.
    void Awake() override;

    /// Those behind, those in the pool, and the last of the course.
    std::vector<engine::Ref<PatternLevel>> Patterns() const;
    int Points() const { return m_CountPoints; }

    /// Half a second of silence comes before each line.
    static PlayingSound Instruct(std::initializer_list<std::string> lines);

protected:
    /// Each frame of the game: lays one chunk when the end is within `lookAhead`, and takes one up, at most.
    void Stream(engine::Vec3 player, float lookAhead);
    virtual void GenerateLevel() = 0;
    virtual void PatternToPool() = 0;
    /// Takes the chunk from the pool, and shows it at the end of the course.
    void Lay(engine::Ref<PatternLevel> chunk);
    /// Hides the oldest chunk and puts it back in the pool.
    engine::Ref<PatternLevel> TakeUpOldest();

    std::vector<engine::Ref<PatternLevel>> m_Patterns;
    int m_CountPatternInPool = 2;
    std::vector<engine::Ref<PatternLevel>> m_PatternsPool;
    /// The chunks before the current one, oldest first.
    std::deque<engine::Ref<PatternLevel>> m_LastPattern;
    engine::Ref<PatternLevel> m_CurrentPattern;

    float m_MaxTimeForGame = 60.f;
    int m_CountPoints = 0;
    bool m_InGame = true;
    /// The score, and whether a particle should carry it to the counter.
    engine::SceneEvent<int, bool> m_OnScoreUpdate;
};
