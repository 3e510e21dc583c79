#pragma once

// For tests that look at pixels.

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace test {

/// A sprite of one colour, this many world units a side.
engine::SpritePtr PlainSprite(engine::Color color, float units = 1.f);
/// The colour that a screenshot of the window (bars and all) shows at a point of the world, by the main camera.
engine::Color ColorAt(const engine::Texture& screenshot, engine::Vec2 world);
testing::AssertionResult SameColor(engine::Color actual, engine::Color expected, float tolerance = 0.02f);
int VisiblePixels(const engine::Texture& picture);
/// The window's picture drawn whole, keeping nothing, as a window drawn whole draws it: what it hides is still left
/// out. Unlike a screenshot taken with the cameras' `keepsStill` turned off, it leaves what they keep as it was.
engine::TexturePtr WholeScreen();
/// While it lives, everything is drawn as plainly as it can be (`Gpu::leaveOutNothing`), and draw lists keep the quads
/// that draw nothing, wholly clear or wholly outside their clips (`DrawList::dropsWhatDrawsNothing`); then as before
/// it.
struct Plainly {
    Plainly();
    ~Plainly();
    Plainly(const Plainly&) = delete;
    Plainly& operator=(const Plainly&) = delete;

private:
    bool _leftOut, _dropped;
};
/// The whole window, bars and all, drawn as plainly as it can be: every batch whole, nothing left out and nothing kept
/// (`Gpu::leaveOutNothing`), what the cameras keep being left as it was. What leaves things out, or draws only what
/// changed, must give these pixels.
engine::TexturePtr PlainCapture();

}  // namespace test
