#include "engine/render/footprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/baked_picture.h"

namespace engine {
namespace {

/// A level is kept until nearly two of its pixels fall on one of the target's, which keeps outlines crisp.
constexpr float kLevelBias = 0.01f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// What a step measured in the sides `from` comes to in the sides `to`.
Vec2 Carry(Vec2 step, const std::array<Vec2, 2>& from, const std::array<Vec2, 2>& to) {
    return (to[0] * Cross(step, from[1]) + to[1] * Cross(from[0], step)) / Cross(from[0], from[1]);
}

/// Keeps the part of a convex polygon on the inner side of one edge of a clip: where `inside` is not negative.
template <class Inside>
void Cut(std::vector<Vec2>& polygon, Inside inside) {
    static std::vector<Vec2> kept;
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float at = inside(a), next = inside(b);
        if (at >= 0) kept.push_back(a);
        if ((at < 0) != (next < 0)) kept.push_back(a + (b - a) * (at / (at - next)));
    }
    polygon.swap(kept);
}

}  // namespace

float Footprint::AreaWithin(const DrawList::Clip& clip) const {
    static std::vector<Vec2> polygon;
    const Vec2 a = _origin.position;
    polygon.assign({a, a + _sides[0], a + _sides[1]});
    Cut(polygon, [&](Vec2 p) { return p.x - clip.left; });
    Cut(polygon, [&](Vec2 p) { return clip.right - p.x; });
    Cut(polygon, [&](Vec2 p) { return p.y - clip.bottom; });
    Cut(polygon, [&](Vec2 p) { return clip.top - p.y; });
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2;
}

Footprint::Footprint(const Vertex& a, const Vertex& b, const Vertex& c)
    : _origin(a), _sides{b.position - a.position, c.position - a.position}, _uvSides{b.uv - a.uv, c.uv - a.uv} {}

int Footprint::Level(int width, int height) const {
    const Vec2 size(width, height);
    const float perPixel = std::max(glm::length(Carry({1, 0}, _sides, _uvSides) * size),
                                    glm::length(Carry({0, 1}, _sides, _uvSides) * size));
    const int coarsest = BakedPicture::LevelCount(width, height) - 1;
    if (!std::isfinite(perPixel)) return coarsest;
    return std::min(static_cast<int>(std::log2(std::max(perPixel, 1.f)) + kLevelBias), coarsest);
}

DrawList::Clip Footprint::BoundsOf(const Rect& uv) const {
    Vec2 low = glm::min(Vec2(0), glm::min(_sides[0], _sides[1]));
    Vec2 high = glm::max(Vec2(0), glm::max(_sides[0], _sides[1]));
    if (Cross(_uvSides[0], _uvSides[1]) != 0) {
        const Vec2 half = Vec2(uv.width, uv.height) / 2.f;
        const Vec2 centre = Carry(Vec2(uv.x, uv.y) + half - _origin.uv, _uvSides, _sides);
        const Vec2 reach =
            glm::abs(Carry({half.x, 0}, _uvSides, _sides)) + glm::abs(Carry({0, half.y}, _uvSides, _sides));
        low = glm::max(low, centre - reach);
        high = glm::min(high, centre + reach);
    }
    low = glm::floor(low + _origin.position);
    high = glm::ceil(high + _origin.position);
    return {low.x, low.y, high.x, high.y};
}

}  // namespace engine
