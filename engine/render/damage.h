#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// Finds where a picture differs from the last, by its draw lists alone: what changed, moved, came or went marks its
/// old and its new bounds. What is wholly clipped away or fully transparent is left out first, so that it changes
/// nothing. A mask draws nothing itself: what it lets through changes where the masks open over it changed, so a mask
/// closed and opened again around something new changes only what is new. The answer is a few rectangles that do
/// not overlap, so that drawing each in turn blends nothing twice.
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

    static constexpr uint32_t kUnchanged = ~uint32_t{0};
    /// Of the picture since Changed: the seen batches numbered below this kept their places in the order, so that
    /// each of their numbers means the same thing in both pictures; kUnchanged when all of them did.
    uint32_t KeptOrderBelow() const { return _keptOrderBelow; }
    bool KeptOrder() const { return _keptOrderBelow == kUnchanged; }
    /// Of the picture since Changed: the seen batches numbered from this one up kept their places counted from the
    /// last, so that each is the one as many places from the end in both pictures; kUnchanged when none did.
    uint32_t KeptOrderFrom() const { return _keptOrderFrom; }
    /// For a tile, the number of the first batch, counting the seen batches of all lists in order, that changed there;
    /// kUnchanged when none did.
    uint32_t FirstChange(int column, int row) const { return _tiles[row * _columns + column]; }
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    /// How many batches can be seen, in all lists.
    uint32_t SeenBatches() const { return static_cast<uint32_t>(_last.drawn.size()); }
    /// Which list a seen batch belongs to, by the order of Add, and its place among that list's batches.
    uint32_t ListOf(uint32_t seen) const { return _last.drawn[seen].list; }
    uint32_t BatchOf(uint32_t seen) const { return _last.drawn[seen].batch; }
    /// The first seen batch of a list; the number of seen batches for one past the last list.
    uint32_t FirstOf(uint32_t list) const {
        return list < _last.passes.size() ? _last.passes[list].firstDrawn : SeenBatches();
    }
    /// Rectangles that do not overlap and cover the tiles for which `wanted` holds.
    template <class Wanted>
    std::vector<DrawList::Clip> Cover(Wanted&& wanted) const;

private:
    /// A batch, shorn of what cannot be seen, and named by the versions of its pictures.
    struct Drawn {
        DrawList::State state;
        std::uint64_t texture = 0, mask = 0;
        /// Three vertices to a triangle, in the picture's vertices.
        uint32_t first = 0, count = 0;
        DrawList::Clip bounds;
        /// Which list, and which of its batches.
        uint32_t list = 0, batch = 0;
        /// Of a batch that the stencil lets through: the masks open over it, by their shapes, and where they lie.
        std::uint64_t masks = 0;
        DrawList::Clip maskBounds;
        /// Of a picture and a mask painted at run time.
        std::shared_ptr<const Texture::Squares> squares, maskSquares;
        bool SameKind(const Drawn& other) const {
            return texture == other.texture && mask == other.mask && state == other.state;
        }
        bool WritesStencil() const { return state.stencilWrite != DrawList::StencilWrite::None; }
        /// Whether it differs from the other at most in pictures painted at run time, each of the size it was.
        bool Repaintable(const Drawn& other) const;
    };

    struct Pass {
        DrawList::Clip viewport;
        std::optional<Color> clear;
        Vec2 origin;
        uint32_t firstDrawn = 0, endDrawn = 0;
        /// Whether its masks nest as DrawList makes them, each taken out again by the shapes that put it in, so that
        /// the masks open over a batch tell all that the stencil holds there.
        bool masksKnown = true;
    };

    struct Picture {
        int width = 0, height = 0;
        std::vector<Pass> passes;
        std::vector<Drawn> drawn;
        std::vector<Vertex> vertices;
    };

    void Mark(const DrawList::Clip& area, uint32_t seen);
    void Compare(const Pass& before, const Pass& now);
    /// Where batches came or went, the next place from which both lists go on alike: how many went and how many came.
    std::pair<uint32_t, uint32_t> Resume(const Pass& before, const Pass& now, uint32_t i, uint32_t j) const;
    void CompareTriangles(const Drawn& before, const Drawn& now, Vec2 origin, uint32_t seen);
    /// A picture painted at run time, changed or put in the place of another of its size, changes only the squares of
    /// it that differ, where nothing else differs. Returns whether it did.
    bool CompareRepainted(const Drawn& before, const Drawn& now, Vec2 origin, uint32_t seen);
    std::vector<DrawList::Clip> Rectangles(int tile) const;
    template <class Marked>
    std::vector<DrawList::Clip> Runs(int tile, const Picture& picture, Marked&& marked) const;

    Picture _last, _next;
    /// What changed first in each tile, row by row from the bottom.
    std::vector<uint32_t> _tiles;
    int _columns = 0, _rows = 0;
    uint32_t _keptOrderBelow = 0, _keptOrderFrom = kUnchanged;
};

template <class Wanted>
std::vector<DrawList::Clip> Damage::Cover(Wanted&& wanted) const {
    return Runs(1, _last, [&](int column, int row) { return wanted(column, row); });
}

// Runs of marked tiles along each row, each joined to the one just below when it spans the same columns.
template <class Marked>
std::vector<DrawList::Clip> Damage::Runs(int tile, const Picture& picture, Marked&& marked) const {
    const int columns = (_columns + tile - 1) / tile, rows = (_rows + tile - 1) / tile;
    struct Run {
        int left, right;
        size_t rectangle;
    };
    std::vector<DrawList::Clip> rectangles;
    std::vector<Run> below, here;
    const float side = static_cast<float>(kTile * tile);
    for (int row = 0; row < rows; ++row) {
        here.clear();
        for (int column = 0; column < columns; ++column) {
            if (!marked(column, row)) continue;
            int end = column + 1;
            while (end < columns && marked(end, row)) ++end;
            Run* joined = nullptr;
            for (Run& run : below)
                if (run.left == column && run.right == end) joined = &run;
            if (joined) {
                rectangles[joined->rectangle].top = (row + 1) * side;
                here.push_back({column, end, joined->rectangle});
            } else {
                rectangles.push_back({column * side, row * side, end * side, (row + 1) * side});
                here.push_back({column, end, rectangles.size() - 1});
            }
            column = end;
        }
        std::swap(below, here);
    }
    const float width = static_cast<float>(picture.width), height = static_cast<float>(picture.height);
    for (DrawList::Clip& rectangle : rectangles)
        rectangle = {rectangle.left, rectangle.bottom, std::min(rectangle.right, width),
                     std::min(rectangle.top, height)};
    return rectangles;
}

}  // namespace engine
