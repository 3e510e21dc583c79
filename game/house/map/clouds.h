#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

/// The wind for all the clouds that name it.
class CloudsHolder : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    float speed() const { return _speed; }

private:
    float _speed = 1.f;
};

namespace Zelvaro {

/// Drifts to the right, the faster the higher it is, and comes round again from the left.
class Cloud : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void PlayRandomAnimation();

    engine::Ref<CloudsHolder> _cloudsHolder;
    engine::Ref<engine::SceneObject> _rightLimit, _spawnPoint;
    engine::Ref<engine::ClipPlayer> _animation;
    std::vector<std::string> _animations;
    float _rightLimitX = 232.3f;
    float _spawnPosX = -74.1f;
    float _localYPos = 0.f;
    /// In units a frame.
    float _speed = 0.f;
};

}  // namespace Zelvaro

/// Scatters a row of clouds, copied from one set for the high ones and another for the low.
class CloudPlacer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void PlaceClouds();
    void ClearClouds();

private:
    std::vector<engine::Ref<engine::SceneObject>> _upClouds, _bottomClouds;
    float count = 10.f;
    float _distance = 5.f;
    engine::Ref<engine::SceneObject> _root;
    float upY = 6.f, middleY = 3.f, bottom = 0.f;
    std::vector<engine::Ref<engine::SceneObject>> _spawnedClouds;
};
