#pragma once

#include "engine/tween/tween.h"

namespace Zelvaro {
class SceneBorder;
}

/// What the dolls and the trolleys share about the shop's floor.
namespace Aisle {

/// The turn, in degrees, that mirrors a picture.
inline constexpr engine::Vec3 kTurnedRound{0.f, 180.f, 0.f};

/// The nearest point of the floor, straight above or below.
engine::Vec3 RestingPlace(engine::Vec3 point);
engine::Tween DropToFloor(engine::Ref<engine::SceneObject> object);
/// The end of the shop, if it is within `distance` to the left.
engine::Ref<Zelvaro::SceneBorder> BorderToTheLeft(engine::Vec2 from, float distance);

}  // namespace Aisle
