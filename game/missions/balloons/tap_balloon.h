#pragma once

#include "game/missions/balloons/tap_game.h"

class BalloonController;

/// Pop as many balloons as you can before time is up. Every so many balloons one carries a clock, and after it they
/// come tougher and faster.
class TapBalloon : public TapGame {
public:
    void Describe(engine::Fields& fields) override;
    void Mission() override;
    /// Sends up one balloon.
    void InitLevel() override;
    void ItemClickHandler(engine::Ref<TapItem> item) override;
    void MissionComplete() override;

private:
    /// When the instruction ends, or the first balloon pops.
    void StartCountdown();
    engine::Routine SendBalloons();

    engine::Ref<BalloonController> m_BalloonController;
    /// For each level: which balloon carries the clock (0 for none), and the seconds between balloons.
    std::vector<int> m_TimerSpawnStep;
    std::vector<float> m_SpawnRate;
    int m_TimerCounter = 0;
    engine::RoutineHandle m_Spawning;
    bool m_IsSkipVoice = false;
};
