#pragma once

#include "engine/scene/scene_object.h"

/// A tiled strip of backdrop, as a child of the camera. It slides by as the camera moves, in either direction, and
/// never runs out if it is two tiles wider than the view.
class ParallaxStrip : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;
    /// After the camera has moved.
    int ExecutionOrder() const override { return 1; }

private:
    /// 1 stands still in the world; the nearer to 0, the further away it looks.
    float _pace = 1.f;
    float _tileWidth = 1.f;
};
