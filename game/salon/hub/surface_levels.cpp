/*
 * Answers how far down a dropped thing may fall. A query looks for the nearest floor point and the
 * nearest ledge point, then decides which of the two the thing lands on. Dolls and props share
 * that decision but bring their own lists of ledges, and only the props' list can change at run
 * time. The static functions work on the instance set in Awake, so none of them may be called
 * earlier.
 */
#include "game/salon/hub/surface_levels.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "game/house/camera/scene_borders.h"

using namespace engine;

ENGINE_COMPONENT(PlaygroundLevelContainer);
ENGINE_COMPONENT(ScenePoints);

namespace {

constexpr float kLandedDistance = 0.1f;
constexpr float kBorderSlack = 1.f;
/// A change of parent can leave a prop a hair below the shelf that it stands on.
constexpr float kRoundingError = 1e-3f;

bool IsAbove(Vec2 point, Vec2 position) {
    // A shelf at 1.0005 does not count as above a prop at 1.0, but one at 1.002 does.
    return point.y > position.y + kRoundingError;
}

Vec2 NearestSurfacePoint(const PlaygroundLevelContainer::Points& surface, Vec2 position) {
    // If every point is above the position, this first one comes back, which is why the caller
    // tests IsAbove again.
    Vec2 nearest = surface.at(0)->Position();
    for (const auto& object : surface) {
        const Vec2 point = object->Position();
        if (!IsAbove(point, position) && glm::distance(point, position) < glm::distance(nearest, position))
            nearest = point;
    }
    return nearest;
}

}  // namespace

float PlaygroundLevelContainer::GetNearestYLevelForItem(Vec2 position) {
    return instance->GetNearestMinYLevel(instance->_surfaceLevels, position);
}

float PlaygroundLevelContainer::GetNearestMinYLevelForPlayer(Vec2 position) {
    // A floor point may lie below the scene's lowest level, so a doll is lifted back to that
    // level.
    return std::max(instance->GetNearestMinYLevel(instance->_surfaceLevelsPlayer, position), instance->_minYSceneLevel);
}

void PlaygroundLevelContainer::AddSurfacePoins(const Points& points) {
    instance->_surfaceLevels.insert(instance->_surfaceLevels.end(), points.begin(), points.end());
}

void PlaygroundLevelContainer::RemoveSurfacePoints(const Points& points) {
    // Drops every entry equal to the point, so a point that was added twice is gone after one
    // removal.
    for (const auto& point : points) std::erase(instance->_surfaceLevels, point);
}

void PlaygroundLevelContainer::Describe(Fields& fields) {
    fields.Required("_surfaceLevels", _surfaceLevels);
    fields.Required("_surfaceLevelsPlayer", _surfaceLevelsPlayer);
    fields.Required("_playgroundLevels", _playgroundLevels);
    fields.Required("_minYSceneLevel", _minYSceneLevel);
}

float PlaygroundLevelContainer::GetNearestMinYLevel(const Points& surface, Vec2 position) const {
    if (position.y < _minYSceneLevel) return _minYSceneLevel;

    const Vec2 floor = NearestFloorPoint(position);
    const Vec2 ledge = NearestSurfacePoint(surface, position);
    const float toFloor = glm::distance(floor, position);
    const float toLedge = glm::distance(ledge, position);
    // The nearest ledge may still be off to one side. From (2, 3), with the floor at (2, 0), a
    // ledge at (2.5, 2) is 0.5 away sideways and catches the thing at 2; a ledge at (2.8, 2) is
    // 0.8 away, past _offset, so it falls to 0.
    const bool missesLedge = toFloor > toLedge && std::abs(position.x - ledge.x) > _offset;
    const bool landsOnFloor = IsAbove(ledge, position) || missesLedge || toFloor < toLedge;
    // The result is capped at the present height, so nothing is moved upwards from here.
    return std::min(position.y, landsOnFloor ? floor.y : ledge.y);
}

Vec2 PlaygroundLevelContainer::NearestFloorPoint(Vec2 position) const {
    Vec2 nearest = _playgroundLevels.at(0)->Position();
    const float toFirst = glm::distance(nearest, position);
    for (const auto& object : _playgroundLevels) {
        const Vec2 point = object->Position();
        // Sideways distance decides, but only among points closer than the first one in the list.
        // From (5, 1), with the first point at (0, 0), a point at (4, 0) wins, while (5, -6) is
        // straight below but 7 away against 5.1, and is passed over.
        const bool isStraighterDown = std::abs(point.x - position.x) < std::abs(nearest.x - position.x);
        if (isStraighterDown && glm::distance(point, position) < toFirst) nearest = point;
    }
    return nearest;
}

void ScenePoints::Describe(Fields& fields) {
    fields.Optional("_offset", _offset);
    fields.Optional("_lineColor", _lineColor);
    fields.Optional("_circleColor", _circleColor);
}

bool SalonFall::IsFarFromGround(float height, float level) {
    return std::abs(height - level) > kLandedDistance;
}

std::optional<float> SalonFall::BorderPassed(float x) {
    // With the room's left end at -10, a thing at -10.5 is left alone, and one at -11.2 gets -10
    // back.
    if (x < SceneBordersContainer::minX() - kBorderSlack) return SceneBordersContainer::minX();
    if (x > SceneBordersContainer::maxX() + kBorderSlack) return SceneBordersContainer::maxX();
    return std::nullopt;
}
