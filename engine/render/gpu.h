#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace engine {

/// The only class that speaks OpenGL ES; for engine/render alone. It uses the window's context, and without a
/// window makes a hidden one the first time pixels are needed.
class Gpu {
public:
    /// Draws into the target, or into the window when there is none, after filling `viewport` with `clear`. The list's
    /// pixels fill `frame`, a part of the target in whole pixels, or else all of it.
    static void Draw(const DrawList& list, const RenderTexture* target, const DrawList::Clip& viewport,
                     const std::optional<Color>& clear, const std::optional<Rect>& frame = std::nullopt);
    /// Returns when all that was drawn has been rasterised.
    static void Finish();
    static TexturePtr Read(const RenderTexture& target);

    static void Forget(const Texture& texture);
    static void Forget(const RenderTexture& target);

private:
    /// Binds a level of baked art, loading it if need be, and returns the part of the picture that the device has:
    /// all of it if `whole`, and otherwise perhaps only what is visible.
    static Rect BindBaked(const Texture& texture, int level, bool whole);
    /// Binds a picture that was made or changed at run time.
    static void BindPainted(const Texture& texture);
    static void DrawBatch(const DrawList& list, const DrawList::Batch& batch, int boxUniform);
    static void Bind(const RenderTexture& target);
};

}  // namespace engine
