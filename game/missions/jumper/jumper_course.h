#pragma once

// What lies in the puddle jumper's street.

#include <vector>

#include "game/missions/course/pattern_level.h"

namespace engine {
class Animator;
}

/// Something with a solid collider that tells the game when the runner touches it.
class JumperItemBase : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    virtual void Activate() { m_IsActive = true; }
    virtual void Deactivate() { m_IsActive = false; }
    bool IsActive() const { return m_IsActive; }

private:
    bool m_IsActive = false;
};

/// Active once it has been splashed.
class Puddle : public JumperItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void Activate() override;
    void Deactivate() override;

private:
    engine::Ref<engine::Animator> m_Animator;
};

/// Knocks the runner back. Activated, it slides towards her.
class MovableJumperItem : public JumperItemBase {
public:
    void Awake() override { m_StartPosition = Owner()->LocalPosition(); }
    void Update() override;
    void Activate() override { m_isMove = true; }
    void Deactivate() override;

private:
    engine::Vec2 m_StartPosition{};
    bool m_isMove = false;
    float m_MoveSpeed = 1.f;
};

/// A chunk of the street.
class JumperPatternLevel : public PatternLevel {
public:
    void Describe(engine::Fields& fields) override;
    void ResetPatter() override;

private:
    std::vector<engine::Ref<JumperItemBase>> m_InteractiveElements;
};

/// Has someone else behind the counter each time it comes by.
class FlowerKiosk : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Characters;
};
