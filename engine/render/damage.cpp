#include "engine/render/damage.h"

#include <algorithm>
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

Clip Overlap(const Clip& a, const Clip& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

Clip Union(const Clip& a, const Clip& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

Clip Moved(const Clip& clip, Vec2 by) {
    return {clip.left + by.x, clip.bottom + by.y, clip.right + by.x, clip.top + by.y};
}

bool IsEmpty(const Clip& clip) {
    return !(clip.left < clip.right && clip.bottom < clip.top);
}

Clip BoundsOf(const Vertex* triangle) {
    const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
    return {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
}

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
        Overlap(viewport, Moved({0, 0, static_cast<float>(_next.width), static_cast<float>(_next.height)}, -origin));
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    for (const DrawList::Batch& batch : list.Batches()) {
        const DrawList::State& state = batch.state;
        Drawn drawn{state, state.texture ? state.texture->Version() : 0, state.mask ? state.mask->Version() : 0,
                    static_cast<uint32_t>(_next.vertices.size())};
        drawn.list = static_cast<uint32_t>(_next.passes.size());
        drawn.batch = static_cast<uint32_t>(&batch - list.Batches().data());
        Clip bounds{picture.right, picture.top, picture.left, picture.bottom};
        const Clip seen = Overlap(state.clip, picture);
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
            const Clip shown = Overlap(
                whole ? BoundsOf(triangle) : Footprint(triangle[0], triangle[1], triangle[2]).BoundsOf(part), seen);
            if (IsEmpty(shown)) continue;
            _next.vertices.insert(_next.vertices.end(), triangle, triangle + 3);
            bounds = Union(bounds, shown);
        }
        drawn.bounds = Moved(bounds, origin);
        drawn.count = static_cast<uint32_t>(_next.vertices.size()) - drawn.first;
        if (drawn.count > 0) _next.drawn.push_back(drawn);
    }
    pass.endDrawn = static_cast<uint32_t>(_next.drawn.size());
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
        for (const Clip& rectangle : changed)
            area += (rectangle.right - rectangle.left) * (rectangle.top - rectangle.bottom);
        if (changed.size() > kMostRectangles || area > kMostShare * _next.width * _next.height) changed = whole;
    }
    std::swap(_last, _next);
    return changed;
}

void Damage::Mark(const DrawList::Clip& area, uint32_t seen) {
    if (IsEmpty(area)) return;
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

// Both lists keep their order, so what stays in both keeps its place among the rest; all else is marked.
void Damage::Compare(const Pass& before, const Pass& now) {
    const Drawn* old = _last.drawn.data();
    const Drawn* fresh = _next.drawn.data();
    uint32_t i = before.firstDrawn, j = now.firstDrawn;
    while (i < before.endDrawn && j < now.endDrawn) {
        if (old[i].SameKind(fresh[j])) {
            CompareTriangles(old[i], fresh[j], now.origin, j);
            ++i;
            ++j;
            continue;
        }
        if (i - before.firstDrawn != j - now.firstDrawn) _keptOrderBelow = std::min(_keptOrderBelow, j);
        int came = 0, went = 0;
        for (int ahead = 1; ahead <= kLookAhead && !came && !went; ++ahead) {
            if (j + ahead < now.endDrawn && old[i].SameKind(fresh[j + ahead])) came = ahead;
            if (i + ahead < before.endDrawn && old[i + ahead].SameKind(fresh[j])) went = ahead;
        }
        // Below the first batch that came or went, every batch keeps its number.
        if (came || went) _keptOrderBelow = std::min(_keptOrderBelow, j);
        if (came) {
            for (; came > 0; --came, ++j) Mark(fresh[j].bounds, j);
        } else if (went) {
            for (; went > 0; --went, ++i) Mark(old[i].bounds, j);
        } else {
            Mark(old[i++].bounds, j);
            Mark(fresh[j].bounds, j);
            ++j;
        }
    }
    // Batches that came or went at the end, and a list that starts elsewhere since one before it gained or lost some.
    if (before.endDrawn - before.firstDrawn != now.endDrawn - now.firstDrawn)
        _keptOrderBelow = std::min(_keptOrderBelow, j);
    if (before.firstDrawn != now.firstDrawn) _keptOrderBelow = std::min(_keptOrderBelow, now.firstDrawn);
    for (; i < before.endDrawn; ++i) Mark(old[i].bounds, j);
    for (; j < now.endDrawn; ++j) Mark(fresh[j].bounds, j);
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
            Mark(Overlap(Moved(BoundsOf(old + i), origin), before.bounds), seen);
            Mark(Overlap(Moved(BoundsOf(fresh + i), origin), now.bounds), seen);
        }
        return;
    }
    uint32_t start = 0, oldEnd = before.count, freshEnd = now.count;
    while (start < oldEnd && start < freshEnd && same(old + start, fresh + start)) start += 3;
    while (oldEnd > start && freshEnd > start && same(old + oldEnd - 3, fresh + freshEnd - 3)) {
        oldEnd -= 3;
        freshEnd -= 3;
    }
    for (uint32_t i = start; i < oldEnd; i += 3) Mark(Overlap(Moved(BoundsOf(old + i), origin), before.bounds), seen);
    for (uint32_t i = start; i < freshEnd; i += 3) Mark(Overlap(Moved(BoundsOf(fresh + i), origin), now.bounds), seen);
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
