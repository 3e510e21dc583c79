#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace engine {

/// Keeps the picture of a view from one frame to the next, and draws again only what changed in it (see Damage),
/// which it then copies in whole at one pixel a pixel. When nearly all of it changes it draws it straight into the
/// target, copying in a picture of the first batches of its list that were the same in the frame before, pictures
/// included, up to where no mask is open, for as long as they stay the same; that picture is made again only where it
/// differs from what it kept, and mended at once where something in it that held still changed. Either way the
/// target shows exactly what drawing the whole list would. It pays where big still layers lie under the rest, or where
/// little changes.
class KeptPicture {
public:
    /// As Gpu::Draw, filling the whole of `frame` with `clear` first.
    void Draw(const DrawList& list, const RenderTexture* target, const Color& clear, const Rect& frame);
    /// Of the last Draw: whether it drew only what changed, into the kept picture of the view.
    bool DrewChanges() const { return _drewChanges; }
    /// Of the last Draw that drew more than what changed: how many of its list's batches came from the kept picture
    /// of what held still at the bottom.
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
    /// Draws all of it into the target, or only within those rectangles of it, copying in what held still at the
    /// bottom.
    void DrawOverStill(const DrawList& list, const RenderTexture* target, const Color& clear, const Rect& frame,
                       std::span<const DrawList::Clip> within);

    /// What the view showed at the last Draw, when `_shows` is set.
    std::unique_ptr<RenderTexture> _shown;
    bool _shows = false, _drewChanges = false;
    Damage _damage;

    std::unique_ptr<RenderTexture> _picture;
    /// The list that the picture was made from, and how many of its batches it shows, over that background in that
    /// place.
    DrawList _kept;
    Color _keptClear;
    Rect _keptFrame;
    std::vector<Versions> _keptVersions;
    size_t _keptBatches = 0, _used = 0;
    /// Compares what the picture is made of with what it was made of last.
    Damage _keptDamage;
    /// Whether the picture served the last frame as it was.
    bool _keptHeld = false;
    /// Drawing only what changed, the picture is kept deeper once that many frames have held still that deep.
    static constexpr int kSteadyFrames = 4;
    /// How many of the first batches were the same as in the frame before, for how many frames in a row.
    size_t _steadyBatches = 0;
    int _steadyFrames = 0;
    DrawList _last;
    std::vector<Versions> _lastVersions;
};

}  // namespace engine
