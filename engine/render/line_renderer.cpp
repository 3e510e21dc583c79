/*
 * Turns a row of points into triangles and quads on a draw list. A line takes its points from a
 * field, moved into world space if need be, and a trail records them in LateUpdate as its object
 * moves. Both hand them to DrawStroke, which drops near-duplicates, gives the rest a distance,
 * radius and colour, then lays down either a round brush or a textured band. The scratch buffers
 * are static and shared between objects, so one draw must end before another begins.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/draw_list.h"

ENGINE_COMPONENT(engine::LineRenderer);
ENGINE_COMPONENT(engine::TrailRenderer);

namespace engine {
namespace {

// Also the floor for lengths and widths that are divided by, so that a lone point or a zero width
// gives no division by zero.
constexpr float kShortestStep = 1e-4f;

/// A point of a stroke, with how the stroke looks there.
struct Joint {
    Vec2 position;
    float distance = 0;
    float radius = 0;
    Color color;
};

/// A disc with a soft rim. Its middle column gives the straight parts of a round stroke the same rim.
const Texture& RoundBrush() {
    static const TexturePtr brush = [] {
        constexpr int kSide = 128;
        constexpr float kRadius = kSide / 2.f, kRim = 1.5f;
        auto disc = std::make_shared<Texture>(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Measured from pixel centres. Along a middle row, pixel 0 comes out at about 0
                // and so clear, pixel 1 at about 1 and so two thirds opaque, and pixel 2 is
                // already full.
                const float inside = kRadius - 0.5f - glm::length(Vec2(x, y) + 0.5f - kRadius);
                disc->SetPixel(x, y, Color::White().WithAlpha(Clamp01(inside / kRim)));
            }
        return disc;
    }();
    return *brush;
}

// The unit direction turned a quarter anticlockwise: going along (1, 0), left is (0, 1).
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

void AddPiece(std::vector<Vertex>& mesh, const Joint& a, Vec2 leftA, float uA, const Joint& b, Vec2 leftB, float uB) {
    const Vertex aLeft{a.position + leftA * a.radius, {uA, 1}, Pixel::From(a.color)};
    const Vertex aRight{a.position - leftA * a.radius, {uA, 0}, aLeft.color};
    const Vertex bLeft{b.position + leftB * b.radius, {uB, 1}, Pixel::From(b.color)};
    const Vertex bRight{b.position - leftB * b.radius, {uB, 0}, bLeft.color};
    mesh.insert(mesh.end(), {aLeft, aRight, bRight, aLeft, bRight, bLeft});
}

}  // namespace

void StrokeRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("startWidth", startWidth);
    fields.Optional("endWidth", endWidth);
    fields.Optional("startColor", startColor);
    fields.Optional("endColor", endColor);
    fields.Optional("sprite", sprite);
    fields.Optional("tiled", tiled);
    fields.Optional("round", round);
}

void StrokeRenderer::DrawStroke(DrawList& list, std::span<const Vec2> worldPoints) const {
    static std::vector<Joint> joints;
    static std::vector<Vertex> mesh;
    joints.clear();
    mesh.clear();
    for (const Vec2& point : worldPoints) {
        // Measured from the last point kept, not the last one seen, so tiny steps add up until one
        // counts: of x = 0, 0.00006 and 0.00012, the second is dropped and the third kept.
        const float step = joints.empty() ? 0 : glm::distance(point, joints.back().position);
        if (joints.empty())
            joints.push_back({point});
        else if (step > kShortestStep)
            joints.push_back({point, joints.back().distance + step});
    }
    if (joints.empty()) return;
    const float length = std::max(joints.back().distance, kShortestStep);
    for (Joint& joint : joints) {
        // Clamped after blending, so a width going from 0.4 to -0.4 runs out halfway along, not at
        // the end.
        joint.radius = std::max(Lerp(startWidth, endWidth, joint.distance / length), 0.f) / 2;
        joint.color = Lerp(startColor, endColor, joint.distance / length);
    }

    list.SetTransform({});
    if (round) {
        for (size_t i = 1; i < joints.size(); ++i) {
            // Both ends use the segment's own left, which leaves a wedge open at a bend. The discs
            // added afterwards fill it and round the ends, and a single point still gives one
            // disc.
            const Vec2 left = LeftOf(joints[i - 1].position, joints[i].position);
            AddPiece(mesh, joints[i - 1], left, 0.5f, joints[i], left, 0.5f);
        }
        list.AddTriangles(&RoundBrush(), mesh);
        for (const Joint& joint : joints)
            list.AddQuad(&RoundBrush(), Rect::FromCenter(joint.position, Vec2(2 * joint.radius)), joint.color);
        return;
    }

    const bool repeats = tiled && sprite;
    const float width = std::max({startWidth, endWidth, kShortestStep});
    // The length of stroke that one picture covers: a 64 by 32 sprite on a band 0.5 wide repeats
    // every 1 unit. Untiled, u runs from 0 to 1 over the whole stroke.
    const float pictureLength = repeats ? width * sprite->Size().x / sprite->Size().y : length;
    // The direction at a joint runs from the joint before to the one after, so the two pieces
    // meeting there share their corners and leave no gap. At the ends the index is clamped,
    // leaving the one segment's direction.
    const auto leftAt = [](size_t i) {
        return LeftOf(joints[i == 0 ? 0 : i - 1].position, joints[std::min(i + 1, joints.size() - 1)].position);
    };
    for (size_t i = 1; i < joints.size(); ++i)
        AddPiece(mesh, joints[i - 1], leftAt(i - 1), joints[i - 1].distance / pictureLength, joints[i], leftAt(i),
                 joints[i].distance / pictureLength);
    list.AddTriangles(sprite ? sprite->GetTexture().get() : nullptr, mesh, repeats);
}

void LineRenderer::Describe(Fields& fields) {
    StrokeRenderer::Describe(fields);
    fields.Optional("points", points);
    fields.Optional("worldSpace", useWorldSpace);
}

void LineRenderer::Draw(DrawList& list) {
    static std::vector<Vec2> world;
    world.clear();
    for (const Vec3& point : points) world.emplace_back(useWorldSpace ? point : Owner()->TransformPoint(point));
    DrawStroke(list, world);
}

void TrailRenderer::Describe(Fields& fields) {
    StrokeRenderer::Describe(fields);
    fields.Optional("time", time);
    fields.Optional("minVertexDistance", minVertexDistance);
}

void TrailRenderer::OnEnable() {
    Clear();
}

void TrailRenderer::Clear() {
    // One point is left, at the present place, so enabling again draws no line from where the
    // object was before.
    _points.assign(1, {Vec2(Owner()->Position()), Time::Now()});
}

void TrailRenderer::LateUpdate() {
    // Expiry comes first: if it empties the list, the test below adds a point even for an object
    // at rest.
    std::erase_if(_points, [this](const Point& point) { return Time::Now() - point.born > time; });
    const Vec2 head(Owner()->Position());
    if (_points.empty() || glm::distance(head, _points.back().position) >= minVertexDistance)
        _points.push_back({head, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) {
    static std::vector<Vec2> world;
    // The present position leads, so the stroke reaches the object between recorded points. If it
    // equals the newest point, DrawStroke drops the repeat.
    world.assign(1, Vec2(Owner()->Position()));
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) world.push_back(point->position);
    DrawStroke(list, world);
}

}  // namespace engine
