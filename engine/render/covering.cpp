/*
 * Finds the opaque and clear parts of pictures, and works out which parts of a rectangle still
 * show beneath what is drawn over them. Texels are first reduced to blocks, and the blocks to a
 * few large rectangles; CutOut then does the subtracting for both Uncovered and SureStencil. Every
 * limit on the number of rectangles errs the same way: a dropped one means that more is drawn, not
 * that something seen is left out.
 */
#include "engine/render/covering.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine::covering {

std::pair<int, int> OpaqueRowsOf(std::span<const Pixel> pixels, int width, int height) {
    std::pair<int, int> best{0, 0};
    // The extra turn at row == height counts as not opaque, which closes a run that reaches the
    // top. Of equally long runs the lowest is kept. With six rows of which only row 2 is not
    // opaque, {0, 2} gives way to {3, 6}.
    for (int row = 0, from = 0; row <= height; ++row) {
        const bool opaque = row < height && std::ranges::all_of(pixels.subspan(static_cast<size_t>(row) * width, width),
                                                                [](const Pixel& texel) { return texel.a == 255; });
        if (opaque) continue;
        if (row - from > best.second - best.first) best = {from, row};
        from = row + 1;
    }
    return best;
}

Blocks BlocksOf(std::span<const Pixel> pixels, int width, int height) {
    // Whole division drops part blocks: a picture 10 texels wide has 2 columns, and its last 2
    // texels are never looked at.
    Blocks blocks{width / kOpaqueBlock, height / kOpaqueBlock, {}, {}};
    const int columns = blocks.columns;
    blocks.opaque.resize(static_cast<size_t>(columns) * blocks.rows);
    blocks.clear.resize(blocks.opaque.size());
    // For each block of the row: the least alpha of its texels, and all the bits set in any of their channels.
    std::vector<uint8_t> least(static_cast<size_t>(columns)), bits(static_cast<size_t>(columns));
    for (int row = 0; row < blocks.rows; ++row) {
        std::ranges::fill(least, 255);
        std::ranges::fill(bits, 0);
        for (int y = row * kOpaqueBlock; y < (row + 1) * kOpaqueBlock; ++y) {
            const Pixel* line = pixels.data() + static_cast<size_t>(y) * width;
            for (int column = 0; column < columns; ++column) {
                // Both carry on from the lines of texels above, so a block's verdict stands only
                // once all its lines are read.
                uint8_t low = least[column], set = bits[column];
                for (const Pixel& texel : std::span(line + column * kOpaqueBlock, kOpaqueBlock)) {
                    low = std::min(low, texel.a);
                    set |= texel.r | texel.g | texel.b | texel.a;
                }
                least[column] = low;
                bits[column] = set;
            }
        }
        for (int column = 0; column < columns; ++column) {
            blocks.opaque[static_cast<size_t>(row) * columns + column] = least[column] == 255;
            blocks.clear[static_cast<size_t>(row) * columns + column] = bits[column] == 0;
        }
    }
    return blocks;
}

std::vector<OpaqueArea> RectanglesOf(std::vector<uint8_t> free, int columns, int rows,
                                     std::span<const OpaqueArea> taken, int most) {
    // A grid of 16 by 3 blocks has only 48, so no rectangle in it could be large enough.
    if (static_cast<long>(columns) * rows < kFewestOpaqueBlocks) return {};
    const auto take = [&](int left, int bottom, int right, int top) {
        // The bounds are held to the grid, since a taken area may reach into a part block at the
        // edge.
        for (int row = std::max(bottom, 0); row < std::min(top, rows); ++row)
            for (int column = std::max(left, 0); column < std::min(right, columns); ++column)
                free[static_cast<size_t>(row) * columns + column] = 0;
    };
    // Rounds outwards, so a block touched at all is lost: texels 5 to 9 take blocks 1 and 2.
    for (const OpaqueArea& area : taken)
        take(area.left / kOpaqueBlock, area.bottom / kOpaqueBlock, (area.right + kOpaqueBlock - 1) / kOpaqueBlock,
             (area.top + kOpaqueBlock - 1) / kOpaqueBlock);

    std::vector<OpaqueArea> found;
    // The one entry past the last column stays 0, so reaching it empties the stack and measures
    // every rectangle still open.
    std::vector<int> heights(static_cast<size_t>(columns) + 1);
    std::vector<int> stack;
    for (int round = 0; round < most; ++round) {
        // The largest rectangle under a skyline of free blocks, row by row.
        OpaqueArea best;
        long bestBlocks = 0;
        std::ranges::fill(heights, 0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                heights[column] = free[static_cast<size_t>(row) * columns + column] ? heights[column] + 1 : 0;
            stack.clear();
            for (int column = 0; column <= columns; ++column) {
                // The stack holds columns of rising height. A column as low or lower ends the
                // taller ones, each of which reaches back to just after the column now on top.
                // Heights 2, 3, 1 measure 3 * 1, then 2 * 2, then 1 * 3, so the best has 4 blocks.
                while (!stack.empty() && heights[stack.back()] >= heights[column]) {
                    const int tall = heights[stack.back()];
                    stack.pop_back();
                    const int from = stack.empty() ? 0 : stack.back() + 1;
                    const long blocks = static_cast<long>(tall) * (column - from);
                    if (blocks > bestBlocks) {
                        bestBlocks = blocks;
                        best = {from, row + 1 - tall, column, row + 1};
                    }
                }
                stack.push_back(column);
            }
        }
        // Blocks are only ever taken away, so no later round could find a larger one.
        if (bestBlocks < kFewestOpaqueBlocks) break;
        // Clearing these blocks keeps the next rounds from overlapping this rectangle.
        take(best.left, best.bottom, best.right, best.top);
        found.push_back(
            {best.left * kOpaqueBlock, best.bottom * kOpaqueBlock, best.right * kOpaqueBlock, best.top * kOpaqueBlock});
    }
    return found;
}

void CutOut(std::span<const DrawList::Clip> left, const DrawList::Clip& over, std::vector<DrawList::Clip>& next) {
    // The result is cleared before the input is read, so the two must not share storage.
    next.clear();
    for (const DrawList::Clip& part : left) {
        if (!part.Overlaps(over)) {
            next.push_back(part);
            continue;
        }
        // The pieces beside the cut span only the height shared with it, so none overlap. Cutting
        // {4, 4, 6, 6} from {0, 0, 10, 10} leaves areas of 40 below, 40 above and 8 on each side,
        // 96 in all. A part wholly covered leaves nothing.
        const float bottom = std::max(part.bottom, over.bottom), top = std::min(part.top, over.top);
        if (part.bottom < bottom) next.push_back({part.left, part.bottom, part.right, bottom});
        if (top < part.top) next.push_back({part.left, top, part.right, part.top});
        if (part.left < over.left) next.push_back({part.left, bottom, over.left, top});
        if (over.right < part.right) next.push_back({over.right, bottom, part.right, top});
    }
}

std::vector<DrawList::Clip> Uncovered(std::span<const Cover> covers, const DrawList::Clip& rect, size_t layer,
                                      size_t batch, std::span<const DrawList::Clip> clear) {
    // The largest first, as the parts are few.
    std::vector<DrawList::Clip> over;
    const auto add = [&](const DrawList::Clip& part) {
        const DrawList::Clip inside = part.Overlap(rect);
        if (!inside.IsEmpty()) over.push_back(inside);
    };
    for (const DrawList::Clip& part : clear) add(part);
    // A batch is hidden only by what is drawn after it: a higher layer, or a later batch of its
    // own layer. Its own covers do not count.
    for (const Cover& cover : covers)
        if (batch == kBeneath || cover.layer > layer || (cover.layer == layer && cover.batch > batch)) add(cover.rect);
    std::ranges::stable_sort(over, std::ranges::greater{}, [](const DrawList::Clip& part) { return part.Area(); });
    std::vector<DrawList::Clip> left{rect}, next;
    // A cut that is passed over leaves the parts as they were, and a smaller one after it may
    // still be used.
    for (const DrawList::Clip& part : over) {
        CutOut(left, part, next);
        // Each part is drawn on its own, so a rectangle that would split it too finely is passed over.
        if (next.size() <= kMostParts) std::swap(left, next);
    }
    return left;
}

namespace {

/// At most kMostSureParts of the rectangles, the largest, and none empty.
std::vector<DrawList::Clip> Trimmed(std::vector<DrawList::Clip> rects) {
    // Empty ones go first, so they neither take up places nor force larger ones out.
    std::erase_if(rects, [](const DrawList::Clip& rect) { return rect.IsEmpty(); });
    if (rects.size() <= kMostSureParts) return rects;
    std::ranges::stable_sort(rects, std::ranges::greater{}, [](const DrawList::Clip& rect) { return rect.Area(); });
    rects.resize(kMostSureParts);
    return rects;
}

}  // namespace

void SureStencil::Write(int from, int to, std::span<const DrawList::Clip> written, const DrawList::Clip& touched) {
    // A negative value is one that cannot be followed, so all that was known is given up.
    if (from < 0 || to < 0) return Forget();
    const auto was = static_cast<size_t>(from), now = static_cast<size_t>(to);
    // New values start with no rectangles, so after Forget a write finds nothing held and raises
    // nothing.
    if (_sure.size() <= std::max(was, now)) _sure.resize(std::max(was, now) + 1);
    std::vector<DrawList::Clip> raised;
    // Must come before the cut below, as it needs what was held before this write.
    for (const DrawList::Clip& rect : written)
        for (const DrawList::Clip& held : _sure[was]) {
            const DrawList::Clip both = rect.Overlap(held);
            if (!both.IsEmpty()) raised.push_back(both);
        }
    std::vector<DrawList::Clip> next;
    // All that was touched is lost to the old value, though only what was surely written is gained
    // by the new one. After a clear, a write from 0 to 1 leaves 0 everywhere but in the touched
    // box, and 1 in the written rectangles.
    CutOut(_sure[was], touched, next);
    _sure[was] = Trimmed(std::move(next));
    _sure[now].insert(_sure[now].end(), raised.begin(), raised.end());
    _sure[now] = Trimmed(std::move(_sure[now]));
}

std::span<const DrawList::Clip> SureStencil::Holding(int value) const {
    // A batch with a negative value is not held back by the stencil, so it draws everywhere, even
    // after Forget.
    if (value < 0) return std::span(&kEverywhere, 1);
    const auto at = static_cast<size_t>(value);
    // The span looks into the stored rectangles, so it must not be used after the next Write,
    // Clear or Forget. A value not yet reached is held nowhere.
    return at < _sure.size() ? std::span<const DrawList::Clip>(_sure[at]) : std::span<const DrawList::Clip>{};
}

}  // namespace engine::covering
