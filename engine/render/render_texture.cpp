/*
 * Holds an off-screen picture's size, raised to at least 1 each way, and has Gpu read it back and
 * forget it.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/gpu.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool drawnFrom)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _drawnFrom(drawnFrom) {}

RenderTexture::~RenderTexture() {
    Gpu::Forget(*this);
}

TexturePtr RenderTexture::Read() const {
    return Gpu::Read(*this);
}

}  // namespace engine
