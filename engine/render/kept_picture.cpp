#include "engine/render/kept_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu.h"

namespace engine {
namespace {

/// Where a list can be cut: every mask before it has been taken out of the stencil again.
bool CanCutBefore(const DrawList& list, size_t batch) {
    return batch == list.Batches().size() || list.Batches()[batch].state.stencil < 0;
}

/// A picture that can change between frames without the list changing cannot be kept.
bool Lasts(const Texture* texture) {
    return !texture || texture == &Texture::White() || texture->IsBaked();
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

}  // namespace

size_t KeptPicture::SameStart(const DrawList& list, const DrawList& other, size_t most) {
    const auto batches = list.Batches(), others = other.Batches();
    most = std::min({most, batches.size(), others.size()});
    size_t same = 0, cut = 0;
    for (; same < most; ++same) {
        const DrawList::Batch &one = batches[same], &two = others[same];
        if (!(one.state == two.state && one.firstIndex == two.firstIndex && one.indexCount == two.indexCount))
            break;
        if (!Lasts(one.state.texture) || !Lasts(one.state.mask)) break;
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
    const DrawList::Clip whole{0, 0, frame.width, frame.height};
    const int width = static_cast<int>(std::lround(frame.width)), height = static_cast<int>(std::lround(frame.height));
    if (_picture && (_picture->Width() != width || _picture->Height() != height)) {
        _picture.reset();
        _keptBatches = 0;
    }

    _used = _keptBatches && SameStart(list, _kept, _keptBatches) == _keptBatches ? _keptBatches : 0;
    if (!_used) {
        // What held still since the last frame is likely to hold still a while longer.
        _keptBatches = SameStart(list, _last, list.Batches().size());
        if (_keptBatches) {
            if (!_picture) _picture = std::make_unique<RenderTexture>(width, height);
            Gpu::Draw(Part(list, 0, _keptBatches), _picture.get(), whole, clear);
            _kept = list;
            _used = _keptBatches;
        }
    }
    _last = list;

    if (!_used) return Gpu::Draw(list, target, whole, clear, frame);
    Gpu::Copy(*_picture, target, frame);
    if (_used < list.Batches().size())
        Gpu::Draw(Part(list, _used, list.Batches().size()), target, whole, std::nullopt, frame);
}

}  // namespace engine
