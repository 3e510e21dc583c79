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
/// The window's picture drawn whole, keeping nothing, to compare what keeps something from one drawing to the next
/// with: unlike a screenshot taken with the cameras' `keepsStill` turned off, it leaves what they keep as it was.
engine::TexturePtr WholeScreen();

}  // namespace test
