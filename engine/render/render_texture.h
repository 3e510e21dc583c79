#pragma once

#include "engine/render/texture.h"

namespace engine {

/// An off-screen picture for a camera to draw into. It starts transparent and keeps what was drawn.
class RenderTexture {
public:
    /// One that `drawnFrom` can be copied from by drawing, which costs less than any other copy.
    RenderTexture(int width, int height, bool drawnFrom = false);
    RenderTexture(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// What has been drawn, with straight alpha: drawing the result pixel on pixel gives the same picture again.
    TexturePtr Read() const;

private:
    friend class Gpu;
    int _width, _height;
    bool _drawnFrom;
    /// The colour is in a renderbuffer, or in a texture if drawn from.
    mutable unsigned _framebuffer = 0, _color = 0, _stencil = 0, _texture = 0;
    /// The context they were made in.
    mutable unsigned _context = 0;
};

}  // namespace engine
