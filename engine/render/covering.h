#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

/// The plain geometry of leaving out what nobody would see, apart from the device so that it can be tested on its own:
/// where a picture's texels are all opaque or all clear, and what of a rectangle is left seen once the covers drawn
/// over it are cut out. For Gpu alone.
namespace engine::covering {

/// A rectangle of a picture's texels, all opaque (or, among a level's clear areas, all clear), counted in the
/// picture's columns and rows from the bottom left.
struct OpaqueArea {
    int left = 0, bottom = 0, right = 0, top = 0;
    /// Rows opaque from side to side, which stay opaque however far the picture repeats or stretches sideways.
    bool across = false;
    bool operator==(const OpaqueArea&) const = default;
};

/// Texels are looked at in blocks of this side: a block counts as opaque, or clear, when all its texels are.
constexpr int kOpaqueBlock = 4;
/// The fewest blocks a rectangle must hold to be kept.
constexpr int kFewestOpaqueBlocks = 64;

/// Of each block of a picture's texels, from the bottom left, row by row: whether all its texels are opaque, and
/// whether all are clear (every channel 0).
struct Blocks {
    int columns = 0, rows = 0;
    std::vector<uint8_t> opaque, clear;
};

/// The longest run of rows of the picture, bottom first, in which every texel is opaque.
std::pair<int, int> OpaqueRowsOf(std::span<const Pixel> pixels, int width, int height);
/// Both kinds of block are found in one pass over the texels; a part block at the right or the top is left out.
Blocks BlocksOf(std::span<const Pixel> pixels, int width, int height);
/// The largest rectangles of the blocks marked in `free`, at most `most`, one after another, each leaving out those
/// before it and every block that a `taken` rectangle touches, in texels of the picture. None of fewer blocks than
/// kFewestOpaqueBlocks.
std::vector<OpaqueArea> RectanglesOf(std::vector<uint8_t> free, int columns, int rows,
                                     std::span<const OpaqueArea> taken, int most);

/// Everywhere on any target.
constexpr DrawList::Clip kEverywhere{-1e9f, -1e9f, 1e9f, 1e9f};

/// Takes `over` out of the rectangles, which do not overlap, into `next`: what lies below and above it, whole across,
/// then beside it.
void CutOut(std::span<const DrawList::Clip> left, const DrawList::Clip& over, std::vector<DrawList::Clip>& next);

/// The most rectangles kept of where the stencil surely holds a value.
constexpr size_t kMostSureParts = 16;

/// Where, in a drawing of one list, the stencil surely holds each value, in rectangles of the target that may overlap,
/// so that what an opaque picture inside a mask hides can be left out too. Each drawing that reads the stencil clears
/// it first, and a mask's shapes raise it by one where it holds the value below, so wherever a shape surely writes
/// over a value surely held, the value above is then surely held; elsewhere among its triangles nothing is sure of
/// the value below any more. Only fewer rectangles than can be sure are kept, never more.
class SureStencil {
public:
    SureStencil() { Clear(); }
    /// As when the stencil is cleared, which the outermost mask's closing does over the box round its shapes: since
    /// the stencil held nothing else, it then holds nothing everywhere.
    void Clear() { _sure.assign(1, {kEverywhere}); }
    /// After a write it cannot follow, nothing is sure.
    void Forget() { _sure.clear(); }
    /// A batch that writes the stencil where it holds `from`, taking it to `to`: surely over `written`, and nowhere
    /// outside `touched`.
    void Write(int from, int to, std::span<const DrawList::Clip> written, const DrawList::Clip& touched);
    /// Where a batch that reads `value` surely draws.
    std::span<const DrawList::Clip> Holding(int value) const;

private:
    std::vector<std::vector<DrawList::Clip>> _sure;
};

/// Where an opaque quad hides what lies beneath it, in whole pixels of the target, and the batch it is drawn in.
struct Cover {
    DrawList::Clip rect;
    size_t layer = 0, batch = 0;
};
/// As the batch of Uncovered: what lies under all the layers.
constexpr size_t kBeneath = static_cast<size_t>(-1);
/// The most rectangles that what a batch leaves seen is split into.
constexpr size_t kMostParts = 16;

/// What of the rectangle is left seen once the covers drawn after that batch, and the `clear` rectangles where it draws
/// nothing, are cut out of it, in rectangles that do not overlap. They are cut out largest first, whichever kind, and
/// one that would split it into more than kMostParts is passed over.
std::vector<DrawList::Clip> Uncovered(std::span<const Cover> covers, const DrawList::Clip& rect, size_t layer,
                                      size_t batch, std::span<const DrawList::Clip> clear = {});

}  // namespace engine::covering
