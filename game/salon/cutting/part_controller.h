#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace CreateCloth {

/// Keeps a pair of scissors on a dotted line as they are dragged. Only the stretch that has been reached can be cut,
/// so they never jump ahead.
class PartController : public engine::Component {
public:
    static inline engine::Vec3 scissorsPosition{0.f};
    static inline engine::Event<engine::Vec3> pointStarted, pointChanged;
    static inline engine::Event<> paused, finished;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override { pointStarted(GetStartPoint()); }
    void OnDisable() override;

    engine::Vec3 GetStartPoint() const { return path.at(0); }
    std::vector<engine::Vec3> GetPathPoints() const { return path; }

private:
    void Cut();
    void Pause() { paused(); }

    /// Its children are the points of the line.
    engine::Ref<engine::SceneObject> pointsHolder;
    std::vector<engine::Vec3> path;
    /// The last point reached. The scissors move between it and the next.
    std::size_t reachedCounter = 0;
    bool isFinished = false;
};

}  // namespace CreateCloth
