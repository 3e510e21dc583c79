#pragma once

// What the runner meets on her way, and the chunks that hold it. Each needs a trigger collider.

#include <vector>

#include "game/missions/course/pattern_level.h"

namespace engine {
class Animator;
}

/// A star to run through.
class CollectedItem : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Knocks the runner back once, and is gone.
class Obstacle : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Pops under a runner who lands on it. Met in any other way it is an obstacle, and stays.
class BalloonObstacle : public Obstacle {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { SetActiveBalloon(true); }
    void OnTriggerEnter(engine::Collider& other) override;
    void SetActiveBalloon(bool whole);

private:
    engine::Ref<engine::Animator> m_Animator;
};

/// Rolls towards the runner from the moment she enters its chunk.
class MovableObstacle : public Obstacle {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { m_StartPosition = Owner()->LocalPosition(); }
    void Update() override;

    MovableObstacle& SetMove(bool move);
    MovableObstacle& SetStartPosition();

private:
    float m_Speed = 5.f;
    bool m_IsMove = false;
    engine::Vec2 m_StartPosition{};
};

/// A chunk of the run. Its own trigger stands across its left end: the runner entering it sets the rolling obstacles
/// off, and one that rolls that far is put away.
class RunnerPatternLevel : public PatternLevel {
public:
    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SetPosition(engine::Vec2 point) override;
    void ResetPatter() override;

private:
    static void PutAway(engine::Ref<MovableObstacle> obstacle);

    std::vector<engine::Ref<engine::SceneObject>> m_InteractiveElements;
    std::vector<engine::Ref<MovableObstacle>> m_MovableObstacles;
};
