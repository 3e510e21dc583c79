#include "engine/render/damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/footprint.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// How far ahead a change of order is looked for: things that come or go between batches that stay.
constexpr int kLookAhead = 8;

static_assert(sizeof(Vertex) == 20, "vertices are compared byte for byte");

using Clip = DrawList::Clip;

Clip BoundsOf(const Vertex* triangle) {
    return Clip::Around(std::array{triangle[0].position, triangle[1].position, triangle[2].position});
}

/// A part of a picture that is not repeated, reaching past the picture's edges as far as the triangle's corners do:
/// beyond them it shows its edge pixels.
Rect Reaching(const Rect& part, const Vertex* triangle) {
    constexpr float kEdge = 1e-4f;
    Vec2 low = part.Min(), high = part.Max();
    for (int corner = 0; corner < 3; ++corner) {
        const Vec2 uv = triangle[corner].uv;
        for (int axis = 0; axis < 2; ++axis) {
            if (low[axis] <= kEdge) low[axis] = std::min(low[axis], uv[axis]);
            if (high[axis] >= 1 - kEdge) high[axis] = std::max(high[axis], uv[axis]);
        }
    }
    return Rect::FromMinMax(low, high);
}

/// How many batches after a place where both lists go on alike must be alike too, where so many are left.
constexpr uint32_t kAlikeAfter = 3;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

std::uint64_t MixedBytes(std::uint64_t hash, const void* bytes, size_t size) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, byte + i, std::min<size_t>(8, size - i));
        hash = Mixed(hash, word);
    }
    return hash;
}

/// A mask's shape: what its batch draws into the stencil, whether it puts the mask in or takes it out.
std::uint64_t ShapeOf(const DrawList& list, const DrawList::Batch& batch, std::uint64_t texture, std::uint64_t mask) {
    const DrawList::State& state = batch.state;
    std::uint64_t hash = Mixed(Mixed(texture, mask), static_cast<std::uint64_t>(state.shading));
    float numbers[5] = {state.threshold, state.clip.left, state.clip.bottom, state.clip.right, state.clip.top};
    hash = MixedBytes(Mixed(hash, state.repeat), numbers, sizeof numbers);
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
        hash = MixedBytes(hash, &list.Vertices()[list.Indices()[i]], sizeof(Vertex));
    return hash;
}

/// The masks open while a list is drawn, as DrawList nests them: each is put in by a run of batches at the stencil
/// value beneath it and taken out by the same batches one value higher.
class OpenMasks {
public:
    void Next(const DrawList& list, const DrawList::Batch& batch, std::uint64_t texture, std::uint64_t mask,
              const Clip& bounds) {
        const DrawList::State& state = batch.state;
        const bool raises = state.stencilWrite == DrawList::StencilWrite::Raise;
        if (state.stencilWrite != DrawList::StencilWrite::None) {
            const std::uint64_t shape = ShapeOf(list, batch, texture, mask);
            if (raises && _raising && !_open.empty() && _open.back().level == state.stencil) {
                _open.back().shapes.push_back(shape);
                _open.back().bounds = _open.back().bounds.Joined(bounds);
            } else if (raises) {
                // Inside masks alone nest so that taking one out leaves the stencil as it was.
                _known = _known && state.stencil == static_cast<int>(_open.size());
                _open.push_back({state.stencil, {shape}, 0, bounds});
            } else if (_open.empty() || _open.back().level + 1 != state.stencil ||
                       _open.back().shapes[_open.back().lowered] != shape) {
                _known = false;
            } else if (++_open.back().lowered == _open.back().shapes.size()) {
                _open.pop_back();
            }
        }
        _raising = raises;
    }
    bool Known() const { return _known; }
    /// Of the masks open now.
    std::uint64_t Shapes() const {
        std::uint64_t hash = 0;
        for (const Group& group : _open) {
            hash = Mixed(hash, static_cast<std::uint64_t>(group.level));
            for (const std::uint64_t shape : group.shapes) hash = Mixed(hash, shape);
        }
        return hash;
    }
    Clip Bounds() const {
        Clip bounds = Clip::Nowhere();
        for (const Group& group : _open) bounds = bounds.Joined(group.bounds);
        return bounds;
    }

private:
    struct Group {
        int level;
        std::vector<std::uint64_t> shapes;
        size_t lowered;
        Clip bounds;
    };
    std::vector<Group> _open;
    bool _raising = false, _known = true;
};

}  // namespace

void Damage::Begin(int width, int height) {
    _next.width = width;
    _next.height = height;
    _next.passes.clear();
    _next.drawn.clear();
    _next.vertices.clear();
}

void Damage::Add(const DrawList& list, const DrawList::Clip& viewport, const std::optional<Color>& clear, Vec2 origin) {
    Pass pass{viewport, clear, origin, static_cast<uint32_t>(_next.drawn.size())};
    // In the list's pixels.
    const Clip picture =
        viewport.Overlap(Clip{0, 0, static_cast<float>(_next.width), static_cast<float>(_next.height)}.Moved(-origin));
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    OpenMasks masks;
    for (const DrawList::Batch& batch : list.Batches()) {
        const DrawList::State& state = batch.state;
        Drawn drawn{state, state.texture ? state.texture->Version() : 0, state.mask ? state.mask->Version() : 0,
                    static_cast<uint32_t>(_next.vertices.size())};
        // Every mask counts, seen or not.
        if (drawn.WritesStencil()) {
            Clip reach{picture.right, picture.top, picture.left, picture.bottom};
            for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
                const Vertex triangle[3] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
                reach = reach.Joined(BoundsOf(triangle));
            }
            masks.Next(list, batch, drawn.texture, drawn.mask,
                       reach.Overlap(state.clip.Overlap(picture)).Moved(origin));
        } else {
            masks.Next(list, batch, drawn.texture, drawn.mask, {});
        }
        if (state.stencil >= 0 && !drawn.WritesStencil()) {
            drawn.masks = masks.Shapes();
            drawn.maskBounds = masks.Bounds();
        }
        if (!state.repeat && !drawn.WritesStencil()) {
            if (state.texture) drawn.squares = state.texture->SquaresOf();
            if (state.mask) drawn.maskSquares = state.mask->SquaresOf();
        }
        drawn.list = static_cast<uint32_t>(_next.passes.size());
        drawn.batch = static_cast<uint32_t>(&batch - list.Batches().data());
        Clip bounds{picture.right, picture.top, picture.left, picture.bottom};
        const Clip seen = state.clip.Overlap(picture);
        // A picture painted at run time shows only where it is not clear (a photograph of a little paint on a wide
        // page), unless its clear pixels count too: to the stencil, in tiles, or where it erases or reveals.
        const bool narrowed = state.texture && !state.repeat && state.stencilWrite == DrawList::StencilWrite::None &&
                              (state.shading == DrawList::Shading::Plain || state.shading == DrawList::Shading::Cutout);
        const Rect part = narrowed ? state.texture->ShownPart() : Rect{0, 0, 1, 1};
        const bool whole = part == Rect{0, 0, 1, 1};
        if (!(part.width > 0 && part.height > 0)) continue;
        for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            const Vertex triangle[3] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            const bool clear = triangle[0].color.a == 0 && triangle[1].color.a == 0 && triangle[2].color.a == 0;
            if (clear && state.stencilWrite == DrawList::StencilWrite::None) continue;
            const Clip shown =
                (whole ? BoundsOf(triangle)
                       : Footprint(triangle[0], triangle[1], triangle[2]).BoundsOf(Reaching(part, triangle)))
                    .Overlap(seen);
            if (shown.IsEmpty()) continue;
            _next.vertices.insert(_next.vertices.end(), triangle, triangle + 3);
            bounds = bounds.Joined(shown);
        }
        drawn.bounds = bounds.Moved(origin);
        drawn.count = static_cast<uint32_t>(_next.vertices.size()) - drawn.first;
        if (drawn.count > 0) _next.drawn.push_back(drawn);
    }
    pass.endDrawn = static_cast<uint32_t>(_next.drawn.size());
    pass.masksKnown = masks.Known();
    _next.passes.push_back(pass);
}

std::vector<DrawList::Clip> Damage::Changed() {
    const std::vector<Clip> whole{{0, 0, static_cast<float>(_next.width), static_cast<float>(_next.height)}};
    bool redrawAll =
        _last.width != _next.width || _last.height != _next.height || _last.passes.size() != _next.passes.size();
    for (size_t i = 0; !redrawAll && i < _next.passes.size(); ++i)
        redrawAll = _last.passes[i].viewport != _next.passes[i].viewport ||
                    _last.passes[i].clear != _next.passes[i].clear || _last.passes[i].origin != _next.passes[i].origin;

    std::vector<Clip> changed = whole;
    _keptOrderBelow = redrawAll ? 0 : kUnchanged;
    _keptOrderFrom = redrawAll ? kUnchanged : 0;
    if (!redrawAll) {
        _columns = (_next.width + kTile - 1) / kTile;
        _rows = (_next.height + kTile - 1) / kTile;
        _tiles.assign(static_cast<size_t>(_columns) * _rows, kUnchanged);
        for (size_t i = 0; i < _next.passes.size(); ++i) Compare(_last.passes[i], _next.passes[i]);
        changed.clear();
        const bool marked = std::ranges::any_of(_tiles, [](uint32_t first) { return first != kUnchanged; });
        for (int tile = 1; marked && tile <= 8 && (tile == 1 || changed.size() > kMostRectangles); tile *= 2)
            changed = Rectangles(tile);
        float area = 0;
        for (const Clip& rectangle : changed) area += rectangle.Area();
        if (changed.size() > kMostRectangles || area > kMostShare * _next.width * _next.height) changed = whole;
    }
    std::swap(_last, _next);
    return changed;
}

void Damage::Mark(const DrawList::Clip& area, uint32_t seen) {
    if (area.IsEmpty()) return;
    // A pixel more on every side, for any rounding on the way to the rasteriser.
    const int left = std::max(static_cast<int>(std::floor(area.left - 1)) / kTile, 0);
    const int bottom = std::max(static_cast<int>(std::floor(area.bottom - 1)) / kTile, 0);
    const int right = std::min(static_cast<int>(std::ceil(area.right + 1)) / kTile, _columns - 1);
    const int top = std::min(static_cast<int>(std::ceil(area.top + 1)) / kTile, _rows - 1);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) {
            uint32_t& first = _tiles[row * _columns + column];
            first = std::min(first, seen);
        }
}

std::pair<uint32_t, uint32_t> Damage::Resume(const Pass& before, const Pass& now, uint32_t i, uint32_t j) const {
    const Drawn* old = _last.drawn.data();
    const Drawn* fresh = _next.drawn.data();
    const auto kin = [](const Drawn& a, const Drawn& b) { return a.SameKind(b) || a.Repaintable(b); };
    // Enough are alike when a few are, or when both lists end alike.
    const auto alike = [&](uint32_t went, uint32_t came) {
        const uint32_t oldLeft = before.endDrawn - i - went, newLeft = now.endDrawn - j - came;
        const uint32_t needed = oldLeft == newLeft ? std::min(oldLeft, kAlikeAfter) : kAlikeAfter;
        if (std::min(oldLeft, newLeft) < needed) return false;
        for (uint32_t k = 0; k < needed; ++k)
            if (!kin(old[i + went + k], fresh[j + came + k])) return false;
        return true;
    };
    // The fewest that came and went from which the next few are alike too; failing that, from which the next one is.
    for (const uint32_t enough : {kAlikeAfter, 1u})
        for (uint32_t both = 1; both <= 2 * kLookAhead; ++both)
            for (uint32_t went = 0; went <= both; ++went) {
                const uint32_t came = both - went;
                if (went > kLookAhead || came > kLookAhead || i + went >= before.endDrawn || j + came >= now.endDrawn ||
                    !kin(old[i + went], fresh[j + came]))
                    continue;
                if (enough == 1 || alike(went, came)) return {went, came};
            }
    return {1, 1};
}

// Both lists keep their order, so what stays in both keeps its place among the rest; all else is marked. With the
// masks known in both, a mask marks nothing itself: what it lets through is marked where the masks over it changed.
void Damage::Compare(const Pass& before, const Pass& now) {
    const Drawn* old = _last.drawn.data();
    const Drawn* fresh = _next.drawn.data();
    const bool masksKnown = before.masksKnown && now.masksKnown;
    // What came or went marks where each of its triangles lies: a stroke crossing the nail is not its bounding box.
    const auto mark = [&](const Drawn& drawn, const std::vector<Vertex>& vertices, uint32_t seen) {
        if (masksKnown && drawn.WritesStencil()) return;
        for (uint32_t i = 0; i < drawn.count; i += 3)
            Mark(BoundsOf(vertices.data() + drawn.first + i).Moved(now.origin).Overlap(drawn.bounds), seen);
    };
    uint32_t i = before.firstDrawn, j = now.firstDrawn;
    while (i < before.endDrawn && j < now.endDrawn) {
        if (old[i].SameKind(fresh[j])) {
            if (!(masksKnown && fresh[j].WritesStencil())) CompareTriangles(old[i], fresh[j], now.origin, j);
            if (masksKnown && old[i].masks != fresh[j].masks)
                Mark(old[i].bounds.Joined(fresh[j].bounds).Overlap(old[i].maskBounds.Joined(fresh[j].maskBounds)), j);
            ++i;
            ++j;
            continue;
        }
        if (CompareRepainted(old[i], fresh[j], now.origin, j)) {
            ++i;
            ++j;
            continue;
        }
        if (i - before.firstDrawn != j - now.firstDrawn) _keptOrderBelow = std::min(_keptOrderBelow, j);
        const auto [went, came] = Resume(before, now, i, j);
        if (went == 1 && came == 1) {
            mark(old[i++], _last.vertices, j);
            mark(fresh[j], _next.vertices, j);
            ++j;
            continue;
        }
        // Below the first batch that came or went, every batch keeps its number.
        _keptOrderBelow = std::min(_keptOrderBelow, j);
        for (uint32_t k = 0; k < went; ++k) mark(old[i++], _last.vertices, j);
        for (uint32_t k = 0; k < came; ++k, ++j) mark(fresh[j], _next.vertices, j);
        _keptOrderFrom = std::max(_keptOrderFrom, j);
    }
    // Batches that came or went at the end, and a list that starts elsewhere since one before it gained or lost some.
    if (before.endDrawn - before.firstDrawn != now.endDrawn - now.firstDrawn)
        _keptOrderBelow = std::min(_keptOrderBelow, j);
    if (before.firstDrawn != now.firstDrawn) _keptOrderBelow = std::min(_keptOrderBelow, now.firstDrawn);
    if (i < before.endDrawn || j < now.endDrawn) _keptOrderFrom = std::max(_keptOrderFrom, now.endDrawn);
    for (; i < before.endDrawn; ++i) mark(old[i], _last.vertices, j);
    for (; j < now.endDrawn; ++j) mark(fresh[j], _next.vertices, j);
}

// Triangles that stay in place are left alone, and so are those before and after the ones that came or went.
void Damage::CompareTriangles(const Drawn& before, const Drawn& now, Vec2 origin, uint32_t seen) {
    const Vertex* old = _last.vertices.data() + before.first;
    const Vertex* fresh = _next.vertices.data() + now.first;
    const auto same = [](const Vertex* a, const Vertex* b) { return std::memcmp(a, b, 3 * sizeof(Vertex)) == 0; };
    if (before.count == now.count) {
        if (std::memcmp(old, fresh, now.count * sizeof(Vertex)) == 0) return;
        for (uint32_t i = 0; i < now.count; i += 3) {
            if (same(old + i, fresh + i)) continue;
            Mark(BoundsOf(old + i).Moved(origin).Overlap(before.bounds), seen);
            Mark(BoundsOf(fresh + i).Moved(origin).Overlap(now.bounds), seen);
        }
        return;
    }
    uint32_t start = 0, oldEnd = before.count, freshEnd = now.count;
    while (start < oldEnd && start < freshEnd && same(old + start, fresh + start)) start += 3;
    while (oldEnd > start && freshEnd > start && same(old + oldEnd - 3, fresh + freshEnd - 3)) {
        oldEnd -= 3;
        freshEnd -= 3;
    }
    for (uint32_t i = start; i < oldEnd; i += 3) Mark(BoundsOf(old + i).Moved(origin).Overlap(before.bounds), seen);
    for (uint32_t i = start; i < freshEnd; i += 3) Mark(BoundsOf(fresh + i).Moved(origin).Overlap(now.bounds), seen);
}

bool Damage::Drawn::Repaintable(const Drawn& other) const {
    const auto sameSize = [](const Texture::Squares* a, const Texture::Squares* b) {
        return a && b && a->width == b->width && a->height == b->height;
    };
    if (texture != other.texture && !sameSize(squares.get(), other.squares.get())) return false;
    if (mask != other.mask && !sameSize(maskSquares.get(), other.maskSquares.get())) return false;
    DrawList::State same = state;
    same.texture = other.state.texture;
    same.mask = other.state.mask;
    return same == other.state && masks == other.masks;
}

bool Damage::CompareRepainted(const Drawn& before, const Drawn& now, Vec2 origin, uint32_t seen) {
    if (before.count != now.count || !before.Repaintable(now)) return false;
    const Vertex* old = _last.vertices.data() + before.first;
    const Vertex* fresh = _next.vertices.data() + now.first;
    if (std::memcmp(old, fresh, now.count * sizeof(Vertex)) != 0) return false;
    const Clip within = before.bounds.Joined(now.bounds);
    // Runs of squares that differ along each row, with a pixel more of the picture on every side for the filtering.
    const auto markChanged = [&](const Texture::Squares& was, const Texture::Squares& is) {
        constexpr int kSide = Texture::Squares::kSide;
        const Vec2 pixel = 1.f / Vec2(is.width, is.height);
        for (int row = 0; row < is.rows; ++row) {
            const std::uint64_t* a = was.digests.data() + static_cast<size_t>(row) * is.columns;
            const std::uint64_t* b = is.digests.data() + static_cast<size_t>(row) * is.columns;
            for (int column = 0; column < is.columns; ++column) {
                if (a[column] == b[column]) continue;
                int end = column + 1;
                while (end < is.columns && a[end] != b[end]) ++end;
                const Vec2 low = glm::max(Vec2(column * kSide - 1, row * kSide - 1) * pixel, Vec2(0));
                const Vec2 high = glm::min(Vec2(end * kSide + 1, (row + 1) * kSide + 1) * pixel, Vec2(1));
                const Rect part = Rect::FromMinMax(low, high);
                for (uint32_t i = 0; i < now.count; i += 3) {
                    const Clip shown =
                        Footprint(fresh[i], fresh[i + 1], fresh[i + 2]).BoundsOf(Reaching(part, fresh + i));
                    Mark(shown.Moved(origin).Overlap(within), seen);
                }
                column = end;
            }
        }
    };
    if (before.texture != now.texture) markChanged(*before.squares, *now.squares);
    if (before.mask != now.mask) markChanged(*before.maskSquares, *now.maskSquares);
    return true;
}

std::vector<DrawList::Clip> Damage::Rectangles(int tile) const {
    return Runs(tile, _next, [&](int column, int row) {
        for (int y = row * tile; y < std::min((row + 1) * tile, _rows); ++y)
            for (int x = column * tile; x < std::min((column + 1) * tile, _columns); ++x)
                if (_tiles[y * _columns + x] != kUnchanged) return true;
        return false;
    });
}

}  // namespace engine
