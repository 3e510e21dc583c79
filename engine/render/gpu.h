#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace engine {

/// The only class that speaks OpenGL ES; for engine/render alone. It uses the window's context, and without a
/// window makes a hidden one the first time pixels are needed.
class Gpu {
public:
    /// Draws into the target, or into the window when there is none, after filling `viewport` with `clear`.
    static void Draw(const DrawList& list, const RenderTexture* target, const DrawList::Clip& viewport,
                     const std::optional<Color>& clear);
    /// Returns when all that was drawn has been rasterised.
    static void Finish();
    static TexturePtr Read(const RenderTexture& target);

    static void Forget(const Texture& texture);
    static void Forget(const RenderTexture& target);

private:
    static void Bind(const Texture& texture, int unit, bool repeat);
    static void Bind(const RenderTexture& target);
};

}  // namespace engine
