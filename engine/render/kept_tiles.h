#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"

namespace engine {

/// Redraws the changed tiles of a window whose back buffer keeps its pixels, keeping for each tile, or for all of them
/// alike, a picture of what holds still beneath the first thing that changes there. A tile is then copied in from that
/// picture and only what lies from its first change up is drawn over it, in the same order, so that every pixel comes
/// out as drawing the whole picture would make it.
class KeptTiles {
public:
    using Layer = Gpu::Layer;

    /// How deep the pictures of what holds still lie.
    enum class Depths {
        /// Each tile's as deep as what held still there: for a window, most of whose frames change a little of it.
        EachTile,
        /// One for all of the window, beneath the first thing that changes anywhere, so that a frame copies it in and
        /// draws over it once: for a picture drawn whole now and then, over which things go on moving.
        Shared,
    };

    explicit KeptTiles(Depths depths = Depths::EachTile) : _depths(depths) {}

    /// Draws into the window's back buffer, or into a picture that stands for it, what `damage` found changed, the
    /// layers being those it was given, in order. Returns whether it drew all of the picture, which may then be shown
    /// whole.
    bool Draw(const Damage& damage, std::span<const Layer> layers, std::span<const DrawList::Clip> changed,
              const RenderTexture* window = nullptr);
    /// The next picture keeps nothing.
    void Forget();
    /// Of a frame in which batches came or went though nothing seen changed, so that nothing was drawn: lets go of
    /// the pictures kept of batches that those renumber, as drawing would.
    void Renumbered(const Damage& damage);

private:
    /// Lets go of each tile's picture kept of more than the batches below `keptOrderBelow`.
    void DropAbove(uint32_t keptOrderBelow);
    /// With the depth shared: draws what changed over the one picture of what holds still.
    void DrawAtSharedDepth(const Damage& damage, std::span<const Layer> layers, std::span<const DrawList::Clip> changed,
                           const RenderTexture* window, const std::vector<uint32_t>& cutBelow);
    /// For each seen batch, and one past the last, the nearest place at or below it where a picture may be cut: at
    /// the start of a list, or where no mask is open.
    static std::vector<uint32_t> CutsBelow(const Damage& damage, std::span<const Layer> layers);
    /// The seen batches from `from` up to `to`, with the clears that lie among them, as layers to draw: parts of the
    /// layers' own lists.
    static std::vector<Layer> Range(const Damage& damage, std::span<const Layer> layers, uint32_t from, uint32_t to);

    Depths _depths;
    std::unique_ptr<RenderTexture> _picture;
    int _columns = 0, _rows = 0;

    // With a depth for each tile:
    /// For each tile, how many of the first seen batches the picture shows there; none at first.
    std::vector<uint32_t> _kept;
    /// For each tile, whether it has changed since all were dropped.
    std::vector<uint8_t> _changed;
    /// Where the next frame first looks for squares whose pictures to make.
    size_t _makeFrom = 0;
    /// Of this frame, for each tile.
    std::vector<uint32_t> _fresh, _used;

    /// With the depth shared, what is known of the one picture instead of the tiles' own.
    struct SharedPicture {
        /// How many of the first seen batches the picture shows, everywhere; none at first.
        uint32_t depth = 0;
        /// Whether the picture served the last frame as it was, and how many batches that frame saw.
        bool held = false;
        uint32_t seen = 0;
        /// How deep nothing changed, and for how many frames in a row that was so.
        uint32_t steadyDepth = 0;
        int steadyFrames = 0;
    } _shared;
};

}  // namespace engine
