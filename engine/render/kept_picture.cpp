#include "engine/render/kept_picture.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/gpu.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Where a list can be cut: every mask before it has been taken out of the stencil again.
bool CanCutBefore(const DrawList& list, size_t batch) {
    return batch == list.Batches().size() || list.Batches()[batch].state.stencil < 0;
}

/// The pictures of each batch as they were: a picture changed at run time is drawn the same only at the same version.
std::vector<KeptPicture::Versions> VersionsOf(const DrawList& list) {
    std::vector<KeptPicture::Versions> versions;
    versions.reserve(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches())
        versions.push_back({batch.state.texture->Version(), batch.state.mask ? batch.state.mask->Version() : 0});
    return versions;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

/// The list's first batches alone, or all but them.
DrawList Part(const DrawList& list, size_t from, size_t to) {
    DrawList part = list;
    part.KeepBatches(from, to);
    return part;
}

/// Draws the list as Gpu::Draw does, leaving out what its opaque pictures hide.
void DrawCovered(const DrawList& list, const RenderTexture* target, const DrawList::Clip& viewport,
                 const std::optional<Color>& clear, const Rect& frame, std::span<const DrawList::Clip> within = {}) {
    const std::array<Gpu::Layer, 1> layer{Gpu::Layer{&list, viewport, clear, frame}};
    Gpu::DrawLayers(layer, target, within);
}

}  // namespace

size_t KeptPicture::SameStart(const DrawList& list, const DrawList& other, std::span<const Versions> versions,
                              size_t most) {
    const auto batches = list.Batches(), others = other.Batches();
    most = std::min({most, batches.size(), others.size(), versions.size()});
    size_t same = 0, cut = 0;
    for (; same < most; ++same) {
        const DrawList::Batch &one = batches[same], &two = others[same];
        if (!(one.state == two.state && one.firstIndex == two.firstIndex && one.indexCount == two.indexCount)) break;
        const Versions now{one.state.texture->Version(), one.state.mask ? one.state.mask->Version() : 0};
        if (now != versions[same]) break;
        const uint32_t end = one.firstIndex + one.indexCount;
        bool alike = true;
        for (uint32_t i = one.firstIndex; i < end && alike; ++i) {
            const uint32_t a = list.Indices()[i], b = other.Indices()[i];
            alike = SameVertex(list.Vertices()[a], other.Vertices()[b]);
        }
        if (!alike) break;
        if (CanCutBefore(list, same + 1)) cut = same + 1;
    }
    return cut;
}

void KeptPicture::Draw(const DrawList& list, const RenderTexture* target, const Color& clear, const Rect& frame) {
    // As big as the target, with the view in the same place: the rasteriser then takes every pixel the same way.
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::WindowSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (_shown && (_shown->Width() != width || _shown->Height() != height)) {
        _shown.reset();
        _shows = false;
        _damage.Forget();
    }

    _damage.Begin(width, height);
    _damage.Add(list, {0, 0, frame.width, frame.height}, clear, frame.Min());
    const std::vector<DrawList::Clip> changed = _damage.Changed();
    const bool all = changed.size() == 1 && changed.front() == DrawList::Clip{0, 0, size.x, size.y};
    _drewChanges = _shows && !all;
    if (all) {
        // What changes everywhere is likely to go on changing, so it is drawn where it is shown.
        _shows = false;
        return DrawOverStill(list, target, clear, frame, {});
    }
    if (!_shows) {
        if (!_shown) _shown = std::make_unique<RenderTexture>(width, height);
        DrawOverStill(list, _shown.get(), clear, frame, {});
        _shows = true;
    } else if (!changed.empty()) {
        DrawOverStill(list, _shown.get(), clear, frame, changed);
    }
    Gpu::Copy(*_shown, target, frame);
}

void KeptPicture::DrawOverStill(const DrawList& list, const RenderTexture* target, const Color& clear,
                                const Rect& frame, std::span<const DrawList::Clip> within) {
    const DrawList::Clip whole{0, 0, frame.width, frame.height};
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::WindowSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (_picture && (_picture->Width() != width || _picture->Height() != height)) {
        _picture.reset();
        _keptBatches = 0;
    }
    // The picture holds the background and the place of the view too.
    if (_keptClear != clear || _keptFrame != frame) _keptBatches = 0;
    if (!_keptBatches) _keptDamage.Forget();

    _used = _keptBatches && SameStart(list, _kept, _keptVersions, _keptBatches) == _keptBatches ? _keptBatches : 0;
    // What held still since the last frame is likely to hold still a while longer. Where only what changed is drawn,
    // the picture saves only a little in each frame, while making it costs a drawing of what it keeps wherever that
    // changed since it was made: so it is made again only of what has held still for a few frames.
    const size_t still = SameStart(list, _last, _lastVersions, list.Batches().size());
    _steadyFrames = still == _steadyBatches ? _steadyFrames + 1 : 1;
    _steadyBatches = still;
    size_t wanted = within.empty() || _steadyFrames >= (_used ? kSteadyFrames : 2) ? still : 0;
    // Something in the picture that changes once after holding still (paint baked into what lies beneath) is mended
    // at once, at the same depth, where it changed: within what this frame draws anyway that costs little more than
    // drawing the whole list there, and the frames after need not make it again. What goes on changing is left to
    // the rule above, which keeps the picture below it. What lay above the picture is likely to lie above it still,
    // so its depth follows what came or went in it.
    const size_t above = _kept.Batches().size() - _keptBatches, depth = list.Batches().size() - above;
    const bool mend = !within.empty() && _keptBatches && !_used && _keptHeld && list.Batches().size() > above &&
                      CanCutBefore(list, depth);
    if (mend) wanted = std::max(wanted, depth);
    _keptHeld = _used != 0;
    if (wanted > _used) {
        if (!_picture) _picture = std::make_unique<RenderTexture>(width, height, true);
        // Drawn again only where what it keeps differs from what it kept.
        const DrawList kept = Part(list, 0, wanted);
        _keptDamage.Begin(width, height);
        _keptDamage.Add(kept, whole, clear, frame.Min());
        const std::vector<DrawList::Clip> changed = _keptDamage.Changed();
        if (changed.size() == 1 && changed.front() == DrawList::Clip{0, 0, size.x, size.y})
            DrawCovered(kept, _picture.get(), whole, clear, frame);
        else if (!changed.empty())
            DrawCovered(kept, _picture.get(), whole, clear, frame, changed);
        _kept = list;
        _keptVersions = VersionsOf(list);
        _keptBatches = _used = wanted;
        _keptClear = clear;
        _keptFrame = frame;
    }
    _last = list;
    _lastVersions = VersionsOf(list);

    if (!_used) return DrawCovered(list, target, whole, clear, frame, within);
    if (within.empty())
        Gpu::Copy(*_picture, target, frame);
    else
        Gpu::CopyIn(*_picture, within, target);
    if (_used < list.Batches().size())
        DrawCovered(Part(list, _used, list.Batches().size()), target, whole, std::nullopt, frame, within);
}

}  // namespace engine
