#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace engine {

/// The only class that speaks OpenGL ES; for engine/render alone. It uses the window's context, and without a
/// window makes a hidden one the first time pixels are needed.
class Gpu {
public:
    /// Draws into the target, or into the window when there is none, after filling `viewport` with `clear`. The list's
    /// pixels fill `frame`, a part of the target in whole pixels, or else all of it. Given rectangles of the target,
    /// which must not overlap, it touches only the pixels inside them.
    static void Draw(const DrawList& list, const RenderTexture* target, const DrawList::Clip& viewport,
                     const std::optional<Color>& clear, const std::optional<Rect>& frame = std::nullopt,
                     std::span<const DrawList::Clip> within = {});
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

    static void Forget(const Texture& texture);
    static void Forget(const RenderTexture& target);

private:
    /// Binds a level of baked art, loading it if need be, and returns the part of the picture that the device has:
    /// all of it if `whole`, and otherwise perhaps only what is visible.
    static Rect BindBaked(const Texture& texture, int level, bool whole);
    /// Binds a picture that was made or changed at run time.
    static void BindPainted(const Texture& texture);
    static void DrawBatch(const DrawList& list, const DrawList::Batch& batch, int boxUniform);
    /// Into every part of the drawing, within `clip`, in the list's pixels.
    static void DrawTriangles(const DrawList& list, const DrawList::State& state, int boxUniform, const Rect& box,
                              const DrawList::Clip& clip, uint32_t first, uint32_t end);
    static void Bind(const RenderTexture& target);

    static inline double _filledPixels = 0;
};

}  // namespace engine
