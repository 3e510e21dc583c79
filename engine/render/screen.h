#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

/// What the player sees, in pixels from the bottom left. Without a window it is 1280 x 720 until told otherwise.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static float Aspect() { return Size().x / Size().y; }
    static void SetSize(int width, int height);

    /// The part that no notch or rounded corner covers: on a computer, all of it.
    static Rect SafeArea();

    /// Draws the scenes as they are now into a picture. Works without a window.
    static TexturePtr Capture();
};

}  // namespace engine
