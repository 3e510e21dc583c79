#pragma once

// What all the ways of painting and rubbing have in common.

#include <string>

#include "engine/base/math.h"

namespace engine {
class Texture;
}

namespace Painting {

/// The tags of the things a stroke may run over, and of the one it may not.
inline constexpr const char* kWorkAreaTag = "workSpace";
inline constexpr const char* kSpongeTag = "sponge";
inline constexpr const char* kPaletteTag = "Palitra";

/// Equal as far as single precision can tell.
bool SameColor(engine::Color a, engine::Color b);

int CountVisiblePixels(const engine::Texture& texture);

/// The pixel under `position` of a picture whose `pixels` lie between `from` and `to`. The near edge itself is pixel
/// -1.
int PixelAt(float position, float from, float to, int pixels);

/// Starts an effect unless it is playing already, so a tool can ask for its sound in every frame.
void KeepSounding(const std::string& name, bool loop = false);

}  // namespace Painting
