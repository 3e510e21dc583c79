#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Finds where a picture differs from the last, by its draw lists alone: what changed, moved, came or went marks its
/// old and its new bounds. What is wholly clipped away or fully transparent is left out first, so that it changes
/// nothing. The answer is a few rectangles that do not overlap, so that drawing each in turn blends nothing twice.
class Damage {
public:
    /// Side of the squares that damage is counted in, in pixels.
    static constexpr int kTile = 16;
    /// More rectangles than that are coarsened, and damage over that share of the picture is all of it.
    static constexpr int kMostRectangles = 24;
    static constexpr float kMostShare = 0.7f;

    /// Starts the next picture, of this many pixels.
    void Begin(int width, int height);
    /// The lists are drawn in this order, each after filling its viewport with `clear` if there is one. A list's
    /// pixels start at `origin` in the picture.
    void Add(const DrawList& list, const DrawList::Clip& viewport, const std::optional<Color>& clear,
             Vec2 origin = Vec2(0));
    /// Where the picture since Begin may differ from the last one: nothing when it is the same, or the whole picture
    /// when there was none or it changed too much.
    std::vector<DrawList::Clip> Changed();
    /// The next picture is drawn whole.
    void Forget() { _last.passes.clear(); }

private:
    /// A batch, shorn of what cannot be seen, and named by the versions of its pictures.
    struct Drawn {
        DrawList::State state;
        std::uint64_t texture = 0, mask = 0;
        /// Three vertices to a triangle, in the picture's vertices.
        uint32_t first = 0, count = 0;
        DrawList::Clip bounds;
        bool SameKind(const Drawn& other) const {
            return texture == other.texture && mask == other.mask && state == other.state;
        }
    };

    struct Pass {
        DrawList::Clip viewport;
        std::optional<Color> clear;
        Vec2 origin;
        uint32_t firstDrawn = 0, endDrawn = 0;
    };

    struct Picture {
        int width = 0, height = 0;
        std::vector<Pass> passes;
        std::vector<Drawn> drawn;
        std::vector<Vertex> vertices;
    };

    void Mark(const DrawList::Clip& area);
    void Compare(const Pass& before, const Pass& now);
    void CompareTriangles(const Drawn& before, const Drawn& now, Vec2 origin);
    std::vector<DrawList::Clip> Rectangles(int tile) const;

    Picture _last, _next;
    /// Which tiles have changed, row by row from the bottom.
    std::vector<bool> _tiles;
    int _columns = 0, _rows = 0;
};

}  // namespace engine
