#pragma once

#include "game/missions/attractions/rides/attraction_base.h"

namespace engine {
class Rigidbody;
}

/// The swing: a pendulum that is always pushed the way it is going. The seat's drag decides how high it gets.
class SwingController : public AttractionBase {
public:
    void Describe(engine::Fields& fields) override;
    void FixedUpdate() override;

    void Init() override;
    void SetCharacterLayer(engine::Ref<Character> character) override;
    void Activate() override;
    void ProcessAttraction() override;
    void ResetAttraction() override;

private:
    bool isActive = false;
    engine::Ref<engine::Rigidbody> m_rigidbody2D;
    float m_force = 0.2f;
    engine::Vec3 _restPosition{0.f};
    engine::Quat _restRotation{1.f, 0.f, 0.f, 0.f};
};
