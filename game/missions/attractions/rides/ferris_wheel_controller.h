#pragma once

#include <vector>

#include "game/missions/attractions/rides/attraction_base.h"

/// The big wheel on the skyline. Nobody rides it; it turns for ever, with its cabins hanging level.
class FerrisWheelController : public AttractionBase {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { Activate(); }
    void Update() override { ProcessAttraction(); }

    void SetCharacterLayer(engine::Ref<Character> character) override;
    void Activate() override;
    void ProcessAttraction() override;
    void ResetAttraction() override;

private:
    void Pose();

    engine::Ref<engine::SceneObject> m_wheel;
    std::vector<engine::Ref<engine::SceneObject>> m_cabins;
    /// Degrees a second.
    float m_speed = 0.f;
    float m_angle = 0.f;
};
