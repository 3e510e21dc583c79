#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class BalloonTapItem;
using BalloonPool = std::vector<engine::Ref<BalloonTapItem>>;

namespace Nimbra::Tap {

/// Crosses the sky, and on its way lets go of two small balloons.
class Cloud : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { m_InitialPosition = Owner()->Position(); }

    bool Active() const { return m_Active; }
    void Fly(const BalloonPool& balloons);

private:
    bool m_Active = false;
    engine::Ref<engine::SceneObject> m_BalloonSpawnPoint;
    std::vector<engine::Ref<engine::SceneObject>> m_TargetPoints;
    engine::Vec3 m_InitialPosition{0.f};
};

}  // namespace Nimbra::Tap

/// Keeps the balloons, and sends them and the clouds off. While all are in the air, asking for one does nothing.
class BalloonController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CreatePool();
    /// The balloon takes one tap more than `level`.
    void SpawnBalloon(int level, bool dropTimer);
    void EnableCloud();

private:
    engine::Ref<BalloonTapItem> m_Balloon;
    int m_PoolNumber = 20;
    engine::Ref<engine::SceneObject> m_LeftTopCorner, m_RightBotCorner;
    std::vector<engine::Ref<Nimbra::Tap::Cloud>> m_Clouds;
    BalloonPool m_Pool;
};
