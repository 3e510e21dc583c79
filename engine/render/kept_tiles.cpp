#include "engine/render/kept_tiles.h"

#include <algorithm>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr uint32_t kNone = 0;
/// Changed squares that keep nothing and cover more of the window than this are drawn with all the rest.
constexpr float kDrawWholeShare = 0.3f;
/// The most of the window's squares whose pictures a frame makes.
constexpr float kMostMadeShare = 0.15f;
/// With the depth shared, the picture is made once what lies below a depth has held still for that many frames, and
/// made deeper once what lies below a deeper one has held still for that many more.
constexpr int kSteadyToMake = 2, kSteadyToDeepen = 4;

float Area(std::span<const DrawList::Clip> rectangles) {
    float area = 0;
    for (const DrawList::Clip& rectangle : rectangles) area += rectangle.Area();
    return area;
}

/// The distinct values other than none, in order.
std::vector<uint32_t> Distinct(const std::vector<uint32_t>& tiles) {
    std::vector<uint32_t> depths;
    for (const uint32_t depth : tiles)
        if (depth != kNone) depths.push_back(depth);
    std::ranges::sort(depths);
    depths.erase(std::ranges::unique(depths).begin(), depths.end());
    return depths;
}

}  // namespace

void KeptTiles::Forget() {
    std::ranges::fill(_kept, kNone);
    std::ranges::fill(_changed, 0);
    _shared.depth = kNone;
    _shared.held = false;
    _shared.steadyFrames = 0;
}

void KeptTiles::Renumbered(const Damage& damage) {
    // The one picture of a shared depth is made again once what lies beneath it has held still.
    if (_depths == Depths::Shared) return Forget();
    DropAbove(damage.KeptOrderBelow());
}

void KeptTiles::DropAbove(uint32_t keptOrderBelow) {
    if (keptOrderBelow == Damage::kUnchanged) return;
    for (uint32_t& kept : _kept)
        if (kept > keptOrderBelow) kept = kNone;
}

std::vector<uint32_t> KeptTiles::CutsBelow(const Damage& damage, std::span<const Layer> layers) {
    const uint32_t all = damage.SeenBatches();
    std::vector<uint32_t> cutBelow(all + 1, 0);
    for (uint32_t seen = 1; seen <= all; ++seen) {
        const bool starts = seen == all || damage.FirstOf(damage.ListOf(seen)) == seen;
        const bool open =
            !starts && layers[damage.ListOf(seen)].list->Batches()[damage.BatchOf(seen)].state.stencil >= 0;
        cutBelow[seen] = open ? cutBelow[seen - 1] : seen;
    }
    return cutBelow;
}

std::vector<KeptTiles::Layer> KeptTiles::Range(const Damage& damage, std::span<const Layer> layers, uint32_t from,
                                               uint32_t to) {
    const uint32_t all = damage.SeenBatches();
    std::vector<Layer> range;
    for (uint32_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        const uint32_t first = damage.FirstOf(index), end = damage.FirstOf(index + 1);
        // A list begins with its clear, which belongs to what follows the place where the list starts.
        const bool whole = from <= first;
        if (whole ? !(first < to || to == all) : from >= end) continue;
        const size_t firstBatch = whole ? 0 : damage.BatchOf(from);
        const size_t endBatch = to < end ? damage.BatchOf(to) : layer.list->Batches().size();
        range.push_back(
            {layer.list, layer.viewport, whole ? layer.clear : std::nullopt, layer.frame, firstBatch, endBatch});
    }
    return range;
}

bool KeptTiles::Draw(const Damage& damage, std::span<const Layer> layers, std::span<const DrawList::Clip> changed,
                     const RenderTexture* window) {
    const Vec2 size = Screen::WindowSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // Until a square's picture is first made there is none, and what the squares know of their changes must last.
    if ((_picture && (_picture->Width() != width || _picture->Height() != height)) || _columns != damage.Columns() ||
        _rows != damage.Rows()) {
        _picture.reset();
        _shared.depth = kNone;
        _columns = damage.Columns();
        _rows = damage.Rows();
        _kept.assign(static_cast<size_t>(_columns) * _rows, kNone);
        _changed.assign(_kept.size(), 0);
    }
    const uint32_t keptOrderBelow = damage.KeptOrderBelow();
    if (keptOrderBelow == 0) {
        Forget();
        Gpu::DrawLayers(layers, window, changed);
        return false;
    }
    const std::vector<uint32_t> cutBelow = CutsBelow(damage, layers);
    if (_depths == Depths::Shared) {
        DrawAtSharedDepth(damage, layers, changed, window, cutBelow);
        return false;
    }
    // A batch that came or went renumbers those above it, so a picture kept of more than the batches below it is
    // dropped; its square has changed before, and is kept again when it next changes.
    DropAbove(keptOrderBelow);
    const uint32_t all = damage.SeenBatches();

    // What held still until now is likely to hold still a while longer. Since all were dropped, though, a square's
    // picture is made only when it changes again: one that changes once, as when a fade over all has ended, costs less
    // drawn than kept. Making a picture costs a copy more than drawing the square, so a frame makes at most a share of
    // the window's: when a veil comes over all that had held still, the rest are made as they change again. The next
    // frame looks first where this one stopped making them, so that none waits for ever behind others.
    const size_t tiles = _kept.size();
    const auto most = std::max<size_t>(1, static_cast<size_t>(kMostMadeShare * static_cast<float>(tiles)));
    size_t made = 0;
    bool marked = false;
    _fresh.assign(tiles, kNone);
    _used.assign(tiles, kNone);
    const size_t start = _makeFrom < tiles ? _makeFrom : 0;
    for (size_t step = 0; step < tiles; ++step) {
        const size_t tile = (start + step) % tiles;
        const auto column = static_cast<int>(tile % static_cast<size_t>(_columns));
        const auto row = static_cast<int>(tile / static_cast<size_t>(_columns));
        const uint32_t first = damage.FirstChange(column, row);
        if (first == Damage::kUnchanged) continue;
        marked = true;
        uint32_t& kept = _kept[tile];
        if (kept > first) kept = kNone;
        if (const uint32_t still = cutBelow[first]; still > kept && std::exchange(_changed[tile], 1)) {
            if (made < most) {
                kept = _fresh[tile] = still;
                if (++made == most) _makeFrom = tile + 1;
            }
        }
        _used[tile] = kept == kNone ? all + 1 : kept;
    }
    if (!marked) return false;

    const auto cover = [&](const std::vector<uint32_t>& tiles, uint32_t depth) {
        return damage.Cover(
            [&](int column, int row) { return tiles[static_cast<size_t>(row) * _columns + column] == depth; });
    };
    const std::vector<uint32_t> fresh = Distinct(_fresh);
    // With no picture to copy in, changes over much of the window cost less drawn whole, at once, than in many
    // rectangles; where nothing changed, that gives the pixels the back buffer already has.
    if (fresh.empty() && Distinct(_used) == std::vector<uint32_t>{all + 1} &&
        Area(changed) > kDrawWholeShare * static_cast<float>(width * height)) {
        Gpu::DrawLayers(layers, window);
        return true;
    }
    if (!fresh.empty() && !_picture) _picture = std::make_unique<RenderTexture>(width, height, true);
    for (const uint32_t depth : fresh)
        Gpu::DrawLayers(Range(damage, layers, 0, depth), _picture.get(), cover(_fresh, depth));
    for (const uint32_t depth : Distinct(_used)) {
        const std::vector<DrawList::Clip> within = cover(_used, depth);
        if (depth > all) {
            Gpu::DrawLayers(Range(damage, layers, 0, all), window, within);
            continue;
        }
        // What is drawn over the copy may hide some of it.
        const std::vector<Layer> above = Range(damage, layers, depth, all);
        Gpu::CopyIn(*_picture, Gpu::Uncovered(above, within), window);
        Gpu::DrawLayers(above, window, within);
    }
    return false;
}

void KeptTiles::DrawAtSharedDepth(const Damage& damage, std::span<const Layer> layers,
                                  std::span<const DrawList::Clip> changed, const RenderTexture* window,
                                  const std::vector<uint32_t>& cutBelow) {
    const uint32_t all = damage.SeenBatches();
    uint32_t first = std::min(all, damage.KeptOrderBelow());
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < _columns; ++column) first = std::min(first, damage.FirstChange(column, row));
    const uint32_t still = cutBelow[first];
    _shared.steadyFrames = still == _shared.steadyDepth ? _shared.steadyFrames + 1 : 1;
    _shared.steadyDepth = still;

    // What lay above the picture is likely to lie above it still, so where batches came or went, its depth follows
    // them, counted from the end, as long as all above it kept their places counted so. Failing that, a batch that
    // came or went beneath it renumbers those above it, and the picture is dropped. One that went from just beneath
    // the picture is marked at the first batch above it.
    uint32_t depth = _shared.depth, below = _shared.depth;
    if (_shared.depth != kNone && !damage.KeptOrder()) {
        const int64_t fromEnd = static_cast<int64_t>(_shared.depth) + all - _shared.seen;
        if (fromEnd > 0 && fromEnd <= all && damage.KeptOrderFrom() <= fromEnd && cutBelow[fromEnd] == fromEnd) {
            depth = static_cast<uint32_t>(fromEnd);
            below = depth + 1;
        } else if (damage.KeptOrderBelow() < _shared.depth) {
            depth = kNone;
        }
    }
    // Something in the picture that changes once after holding still (paint baked into what lies beneath) is mended
    // at once, at the same depth, where it changed: that costs little more than drawing all there, and the frames
    // after need not make the picture again. What goes on changing beneath it drops the picture, which is made again
    // beneath it once that holds still.
    const bool held = depth != kNone && below <= first;
    if (!held && depth != kNone && _shared.held) {
        const std::vector<DrawList::Clip> stale =
            damage.Cover([&](int column, int row) { return damage.FirstChange(column, row) < below; });
        Gpu::DrawLayers(Range(damage, layers, 0, depth), _picture.get(), stale);
    }
    _shared.depth = held || _shared.held ? depth : kNone;
    _shared.held = held;
    _shared.seen = all;

    // What held still for a few frames is likely to hold still a while longer. Every frame draws all that lies above
    // the picture where something changed, so the picture is made deeper, by drawing over all of it what now lies
    // beneath the new depth and above the old, only once that has held still for some frames more.
    if (still > _shared.depth && _shared.steadyFrames >= (_shared.depth == kNone ? kSteadyToMake : kSteadyToDeepen)) {
        const Vec2 size = Screen::WindowSize();
        if (!_picture)
            _picture = std::make_unique<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), true);
        Gpu::DrawLayers(Range(damage, layers, _shared.depth, still), _picture.get());
        _shared.depth = still;
    }
    if (_shared.depth == kNone) return Gpu::DrawLayers(layers, window, changed);
    // What is drawn over the copy may hide some of it.
    const std::vector<Layer> above = Range(damage, layers, _shared.depth, all);
    Gpu::CopyIn(*_picture, Gpu::Uncovered(above, changed), window);
    Gpu::DrawLayers(above, window, changed);
}

}  // namespace engine
