#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class LineRenderer;
}

/// Draws a line after the pointer, pressed or not.
class DrawLine : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { StardDraw(); }
    void Update() override;

    void StardDraw();
    void StopDraw() { canDraw = false; }
    void CreateLine();
    void UpdateLine(engine::Vec2 point);

private:
    engine::Ref<engine::SceneObject> lineTemplate, currentLine;
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// Where the next line begins.
    engine::Vec3 tempFingerPos{};
    bool canDraw = false;
};
