/*
 * Makes plain sprites, takes pictures of the window and compares their colours, with `Plainly`
 * switching the renderer's shortcuts off for as long as it lives.
 */
#include "tests/support/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"

using namespace engine;

namespace test {

SpritePtr PlainSprite(Color color, float units) {
    // The side in pixels is rounded, so a fractional size may come out slightly off.
    const int side = RoundToInt(units * Sprite::kDefaultPixelsPerUnit);
    return Sprite::Create(std::make_shared<Texture>(side, side, color));
}

Color ColorAt(const Texture& screenshot, Vec2 world) {
    // A screenshot is of the whole window, bars and all; the camera speaks of the view between them.
    const Vec2i pixel(Screen::ToWindow(Camera::Main()->WorldToScreen(world)));
    return screenshot.GetPixel(pixel.x, pixel.y);
}

testing::AssertionResult SameColor(Color actual, Color expected, float tolerance) {
    const Color off = actual - expected;
    // The channel that is furthest off decides, alpha included: with a tolerance of 0.02, a
    // difference of 0.03 in one channel fails.
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance)
        return testing::AssertionSuccess();
    const auto text = [](Color c) { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", c.r, c.g, c.b, c.a); };
    return testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

int VisiblePixels(const Texture& picture) {
    return static_cast<int>(std::ranges::count_if(picture.Pixels(), [](const Pixel& pixel) { return pixel.a > 0; }));
}

TexturePtr WholeScreen() {
    const Vec2 size = Screen::WindowSize();
    const RenderTexture picture(static_cast<int>(size.x), static_cast<int>(size.y));
    // Painted into a texture of the window's full size and read back from there.
    ScenePainter::Shared().PaintScreenWhole(&picture);
    return picture.Read();
}

Plainly::Plainly()
    : _leftOut(std::exchange(Gpu::leaveOutNothing, true)),
      _dropped(std::exchange(DrawList::dropsWhatDrawsNothing, false)) {}

Plainly::~Plainly() {
    Gpu::leaveOutNothing = _leftOut;
    DrawList::dropsWhatDrawsNothing = _dropped;
}

TexturePtr PlainCapture() {
    // Must outlive the capture: its destructor runs only after the return value has been made.
    const Plainly plainly;
    return Screen::Capture();
}

}  // namespace test
