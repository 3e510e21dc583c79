#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace engine {

/// Feeds one of the window's events to `Input`; those that are not input are ignored.
/// The two sizes differ on a dense display, where the mouse reports points and not pixels. Positions go to `Input` in
/// the pixels of `view`, the part of the window the game draws in; a press beside it touches nothing, and a finger or
/// the held mouse that leaves it stays at its edge.
void FeedSdlEvent(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels, const Rect& view);

}  // namespace engine
