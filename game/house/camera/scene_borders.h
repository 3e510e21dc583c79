#pragma once

#include "engine/scene/component.h"

namespace Zelvaro {

namespace Map {
class CameraController;
}

/// One end of a wide scene.
class SceneBorder : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// How far inside the border dragged things must stay.
    float Offset() const { return _offset; }

private:
    float _offset = 3.f;
    engine::Ref<Map::CameraController> cameraController;
};

}  // namespace Zelvaro

/// Publishes the stretch of the scene within which things may be dragged.
class SceneBordersContainer : public engine::Component {
public:
    static float minX() { return _minX; }
    static float maxX() { return _maxX; }

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RecalculateBorders();

private:
    static inline float _minX = 0.f;
    static inline float _maxX = 0.f;

    engine::Ref<Zelvaro::SceneBorder> _leftBorder;
    engine::Ref<Zelvaro::SceneBorder> _rightBorder;
};
