#pragma once

#include <array>

#include "engine/render/draw_list.h"

namespace engine {

/// How a triangle lays its picture on the target. From this the Gpu learns which level of a baked picture it
/// needs, and which pixels it need not touch.
class Footprint {
public:
    Footprint(const Vertex& a, const Vertex& b, const Vertex& c);

    /// The level that is about as fine as the target's pixels, for a picture of this size.
    int Level(int width, int height) const;
    /// Bounds, in the target's pixels, for where the triangle shows this part of the picture.
    DrawList::Clip BoundsOf(const Rect& uv) const;
    /// The pixels of the target that the triangle covers inside the clip, which is what it costs to fill.
    float AreaWithin(const DrawList::Clip& clip) const;

private:
    Vertex _origin;
    /// The two sides that leave the origin, on the target and in the picture.
    std::array<Vec2, 2> _sides, _uvSides;
};

}  // namespace engine
