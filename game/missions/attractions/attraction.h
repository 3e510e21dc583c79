#pragma once

#include "engine/base/enum.h"

/// The rides of the park, in the order in which the ride scene lists them.
ENGINE_ENUM(Attraction, Train, Swing, Carousel, Slide, BallsPool, Trampline);

/// What the park's map tells the ride scene, through `BufferManager`.
namespace ParkVisit {
/// An `Enums::Characters`: which sister came.
inline constexpr const char* kCharacter = "Character";
/// An `Attraction`: the ride she has a ticket for.
inline constexpr const char* kAttraction = "Attraction";
}  // namespace ParkVisit
