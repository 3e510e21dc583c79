#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace engine {

/// Keeps a picture of the bottom of a view from one frame to the next: the first batches of its draw list that were
/// the same in the frame before, pictures included, up to where no mask is open. While they
/// stay the same they are copied in at one pixel a pixel instead of being drawn again, and the picture shows exactly
/// what drawing the whole list would. It is made again when they change or the view changes size.
class KeptPicture {
public:
    /// As Gpu::Draw, filling the whole of `frame` with `clear` first.
    void Draw(const DrawList& list, const RenderTexture* target, const Color& clear, const Rect& frame);
    /// How many of the last list's batches came from the kept picture.
    size_t KeptBatches() const { return _used; }

    /// Of a batch's picture and mask.
    struct Versions {
        std::uint64_t texture = 0, mask = 0;
        bool operator==(const Versions&) const = default;
    };

private:
    /// How many of the list's first batches are the same as in `other`, whose pictures were at `versions`, ending
    /// where the list may be cut.
    static size_t SameStart(const DrawList& list, const DrawList& other, std::span<const Versions> versions,
                            size_t most);

    std::unique_ptr<RenderTexture> _picture;
    /// The list that the picture was made from, and how many of its batches it shows.
    DrawList _kept;
    std::vector<Versions> _keptVersions;
    size_t _keptBatches = 0, _used = 0;
    DrawList _last;
    std::vector<Versions> _lastVersions;
};

}  // namespace engine
