#pragma once

#include <vector>

#include "game/missions/items/action_item_base.h"

namespace engine {
class Animator;
}
class TrainController;

/// What makes a car of the train answer a tap.
class TrainInteractAction : public ActionItemBase {
public:
    void Action() override;

    /// The car is steaming.
    bool IsActive = false;
};

/// One car on a loop seen from the side: to the right in front, then smaller and to the left behind the scenery. It
/// jumps from one track to the other at the ends, so those must be hidden. The path's points only steer it: as it
/// passes one, it turns to that point's tilt.
class TrainPart : public engine::Component {
public:
    using Points = std::vector<engine::Ref<engine::SceneObject>>;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void ActivateTrainPart();
    void Move(float speed);
    /// Puts the car at the start of the track that its direction belongs to.
    void FlipTrain();
    void ChangePathPoint();
    void ResetState();
    static std::vector<engine::Vec3> TransformToVector3(const Points& points);

private:
    static constexpr int kInFront = 1, kBehind = -1;

    void TurnTo(int direction);
    void DressForTrack();

    Points m_trainPath;
    int m_currentPathPoint = 0;
    int m_direction = kInFront;
    engine::Quat m_rotateTarget{1.f, 0.f, 0.f, 0.f};
    float m_scaleModifier = 1.f;
    engine::Ref<engine::SceneObject> m_leftEndPoint, m_rightEndPoint, m_mainBody;
    /// Only on the car that carries the girl.
    engine::Ref<TrainController> m_trainController;
    engine::Vec3 _startPosition{0.f};
    engine::Quat _startRotation{1.f, 0.f, 0.f, 0.f};
};

/// An aid for laying a track: leaves a path point where it stands.
class PathCreater : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void CreatePoint();

private:
    engine::Ref<engine::SceneObject> m_pathHolder;
};
