#pragma once

#include "game/missions/course/endless_course.h"

class CameraRepeatBackground;
class CharacterRunner;

/// The running game: the runner goes right by herself until the time, or her health, is up.
class Runner : public EndlessCourse {
public:
    /// Obstacles only knock her back.
    static constexpr int kNoHealth = -1;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Mission() override;
    virtual void EndGame();
    virtual void CollisionObstacle();
    void CollectStar();

protected:
    void GenerateLevel() override;
    void PatternToPool() override;

    /// Everything of the start but the countdown, which may have to wait for a voice.
    void StartRunning();
    void SendRunnerOff();
    void StartCountdown();
    void FinishRunning();
    void AddPoint(bool fly);

    engine::Ref<CharacterRunner> m_Runner;
    engine::Ref<CameraRepeatBackground> m_CameraRepeatBackground, m_CameraRepeatEnvironment;

private:
    int m_Health = kNoHealth;
    engine::SceneEvent<int> m_OnHealthUpdate;
};

/// Tiblo's run through the meadow, with sparkles to tap and balloons to bounce on.
class TibloRunner : public Runner {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Mission() override;

    void OnTapPatricles();
    void CollisionBalloonObstacle();
};
