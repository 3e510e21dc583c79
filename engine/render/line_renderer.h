#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A band along a row of points, blending from its start to its end. Widths are in world units whatever the object's
/// scale, and one below zero counts as zero.
class StrokeRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;
    /// Laid along the band, its left at the start: once, or when `tiled` over and over in its own proportions.
    SpritePtr sprite;
    bool tiled = false;
    /// A brush stroke with round ends and corners, in place of a band. For opaque colours.
    bool round = false;

protected:
    void DrawStroke(DrawList& list, std::span<const Vec2> worldPoints) const;
};

/// A line through given points.
class LineRenderer : public StrokeRenderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
    /// When false, the points are in the object's own space.
    bool useWorldSpace = true;
};

/// The way its object has come. The start is at the object and the end is the oldest point.
class TrailRenderer : public StrokeRenderer {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;
    /// Begins again where the object is.
    void Clear();

    /// How many seconds a point lasts.
    float time = 1.f;
    float minVertexDistance = 0.1f;

private:
    struct Point {
        Vec2 position;
        float born;
    };
    std::vector<Point> _points;
};

}  // namespace engine
