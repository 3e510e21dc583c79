#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/covering.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace engine {

/// The only class that speaks OpenGL ES; for engine/render alone. It uses the window's context, and without a
/// window makes a hidden one the first time pixels are needed.
class Gpu {
public:
    /// One list drawn into the target, after filling its viewport with `clear` if there is one; its pixels fill
    /// `frame`.
    struct Layer {
        static constexpr size_t kAllBatches = static_cast<size_t>(-1);

        const DrawList* list = nullptr;
        DrawList::Clip viewport;
        std::optional<Color> clear;
        Rect frame;
        /// Only the list's batches from `firstBatch` up to `endBatch` are drawn, with their own triangles.
        size_t firstBatch = 0, endBatch = kAllBatches;

        std::span<const DrawList::Batch> Batches() const {
            const std::span<const DrawList::Batch> all = list->Batches();
            const size_t end = std::min(endBatch, all.size());
            return all.subspan(std::min(firstBatch, end), end - std::min(firstBatch, end));
        }
    };

    /// Draws into the target, or into the window when there is none, after filling `viewport` with `clear`. The list's
    /// pixels fill `frame`, a part of the target in whole pixels, or else all of it. Given rectangles of the target,
    /// which must not overlap, it touches only the pixels inside them.
    static void Draw(const DrawList& list, const RenderTexture* target, const DrawList::Clip& viewport,
                     const std::optional<Color>& clear, const std::optional<Rect>& frame = std::nullopt,
                     std::span<const DrawList::Clip> within = {});
    /// Draws the layers one over the other, as Draw does one at a time, but leaves out of each batch the rectangles
    /// where an opaque picture drawn later hides it. That gives the same pixels: with the usual blending a source of
    /// alpha one gives just the source.
    static void DrawLayers(std::span<const Layer> layers, const RenderTexture* target = nullptr,
                           std::span<const DrawList::Clip> within = {});
    /// What of the parts of the target is left to be seen once the layers are drawn over them, in the same way.
    static std::vector<DrawList::Clip> Uncovered(std::span<const Layer> layers, std::span<const DrawList::Clip> parts);
    /// Copies a part of the picture into the window's back buffer, at the same place.
    static void Present(const RenderTexture& picture, const DrawList::Clip& part);
    /// Copies `frame` of the picture, pixel for pixel, to the same place in the target, or in the window when there is
    /// none.
    static void Copy(const RenderTexture& picture, const RenderTexture* target, const Rect& frame);
    /// Copies the parts of a picture made to be drawn from, pixel for pixel, to the same places in the target, or in
    /// the window's back buffer when there is none.
    static void CopyIn(const RenderTexture& picture, std::span<const DrawList::Clip> parts,
                       const RenderTexture* target = nullptr);
    /// Returns when all that was drawn has been rasterised.
    static void Finish();
    static TexturePtr Read(const RenderTexture& target);
    /// How many pixels the rasteriser has been asked to fill so far, counting each layer, in a window or not.
    static double FilledPixels() { return _filledPixels; }
    /// Whether DrawLayers and Uncovered leave out what opaque pictures hide. Turned off only to see that leaving it out
    /// gives the same pixels.
    static inline bool leaveOutHidden = true;
    /// Draws every batch whole, one list after another, and nothing kept: nothing is left out of a batch where it is
    /// hidden, where its picture is clear or repeats only sideways, beyond where the stencil lets it through, nor what
    /// writes the stencil after the last batch that reads it, nor where baked art lies beyond the box round what is
    /// visible (which keeps a clear texel at each side it cuts, so that beyond it the picture reads clear as it would
    /// whole), and a whole drawing of the screen draws every layer whole even where a camera keeps what holds still,
    /// leaving what it keeps as it was. Only for tests, as the plainest drawing to compare what leaves things out with.
    static inline bool leaveOutNothing = false;

    static void Forget(const Texture& texture);
    static void Forget(const RenderTexture& target);
    /// Before the context goes: what was made on the device goes with it, and the next drawing, in another context,
    /// makes again whatever it needs. Pictures drawn into start again transparent.
    static void LoseContext();

private:
    /// Binds a level of baked art, loading it if need be, and returns the part of the picture that the device has:
    /// all of it if `whole`, and otherwise perhaps only what is visible.
    static Rect BindBaked(const Texture& texture, int level, bool whole);
    /// Binds a picture that was made or changed at run time.
    static void BindPainted(const Texture& texture);
    /// Within the clips, which must not overlap.
    static void DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const DrawList::Clip> clips,
                          int boxUniform);
    /// Draw of only those of the list's batches, each confined to its clips in `clips` instead of its own, where they
    /// are given.
    static void DrawWithin(const DrawList& list, std::span<const DrawList::Batch> batches, const RenderTexture* target,
                           const DrawList::Clip& viewport, const std::optional<Color>& clear,
                           const std::optional<Rect>& frame, std::span<const DrawList::Clip> within,
                           std::span<const std::vector<DrawList::Clip>> clips);
    /// The rectangles where a batch that writes the stencil surely writes it, in whole pixels of the list, as far as
    /// they reach into `within`: where its quads show opaque texels, or a flat colour.
    static std::vector<DrawList::Clip> SurelyWritten(const DrawList& list, const DrawList::Batch& batch,
                                                     const DrawList::Clip& within);
    /// The rectangles where an opaque quad of the list, from `index`, hides all that lies beneath it, in whole pixels
    /// of the list, as far as they reach into `within`. Inside a mask, only where the stencil surely lets it through.
    static std::vector<DrawList::Clip> OpaqueParts(const DrawList& list, const DrawList::State& state, uint32_t index,
                                                   const DrawList::Clip& within);
    /// Into every part of the drawing, within each of the clips, in the list's pixels.
    static void DrawTriangles(const DrawList& list, const DrawList::State& state, int boxUniform, const Rect& box,
                              std::span<const DrawList::Clip> clips, uint32_t first, uint32_t end);
    static void Bind(const RenderTexture& target);

    /// Where the layers' opaque quads hide what lies beneath them, as the device has their pictures: those that reach
    /// into the parts of the target given, or all of them.
    static std::vector<covering::Cover> CoversOf(std::span<const Layer> layers,
                                                 std::span<const DrawList::Clip> within = {});

    static inline double _filledPixels = 0;
};

}  // namespace engine
