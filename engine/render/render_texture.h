#pragma once

#include "engine/render/texture.h"

namespace engine {

/// An off-screen picture for a camera to draw into. It starts transparent and keeps what was drawn.
class RenderTexture {
public:
    RenderTexture(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// What has been drawn, with straight alpha: drawing the result pixel on pixel gives the same picture again.
    TexturePtr Read() const;

private:
    friend class Gpu;
    int _width, _height;
    mutable unsigned _framebuffer = 0, _color = 0, _stencil = 0;
};

}  // namespace engine
