#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

/// What the player sees, in pixels from the bottom left. Without a window it is 1280 x 720 until told otherwise.
///
/// The game draws into the view: the whole window, unless a camera on the screen asks for a narrowest shape that the
/// window is narrower than. Then the view is that shape, as wide as the window and centred in it, with bars above and
/// below. Everything the game asks of the screen (sizes, points, touches) is in the view's pixels; only the window
/// itself and its pictures know of the bars.
class Screen {
public:
    static int Width() { return static_cast<int>(View().width); }
    static int Height() { return static_cast<int>(View().height); }
    static Vec2 Size() { return View().Size(); }
    static float Aspect() { return Size().x / Size().y; }
    /// Sets the size of the window.
    static void SetSize(int width, int height);

    static Vec2 WindowSize();
    /// Where the view lies in the window, in whole pixels.
    static Rect View();
    /// The colour of the bars beside the view.
    static Color BarColor();
    /// From a point in the window to one in the view, and back.
    static Vec2 FromWindow(Vec2 pixels) { return pixels - View().Min(); }
    static Vec2 ToWindow(Vec2 pixels) { return pixels + View().Min(); }

    /// The part that no notch or rounded corner covers: on a computer, all of it.
    static Rect SafeArea();

    /// Draws the window as it is now, bars and all, into a picture. Works without a window.
    static TexturePtr Capture();
};

}  // namespace engine
