#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// The heights at which things come to rest in the salon, where nothing floats. No list of points may be empty.
class PlaygroundLevelContainer : public engine::Component {
public:
    using Points = std::vector<engine::Ref<engine::SceneObject>>;

    static inline engine::Ref<PlaygroundLevelContainer> instance;

    static float GetNearestYLevelForItem(engine::Vec2 position);
    static float GetNearestMinYLevelForPlayer(engine::Vec2 position);
    static void AddSurfacePoins(const Points& points);
    static void RemoveSurfacePoints(const Points& points);

    void Describe(engine::Fields& fields) override;
    void Awake() override { instance = this; }

private:
    /// Half the width of the ledge that one surface point stands for.
    static constexpr float _offset = 0.65f;

    float GetNearestMinYLevel(const Points& surface, engine::Vec2 position) const;
    engine::Vec2 NearestFloorPoint(engine::Vec2 position) const;

    Points _surfaceLevels;
    Points _surfaceLevelsPlayer;
    Points _playgroundLevels;
    float _minYSceneLevel = 0.f;
};

/// Marks a surface point, and says how a level editor should draw it. The game does not read it.
class ScenePoints : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    float _offset = 0.7f;
    engine::Color _lineColor, _circleColor;
};

/// What dolls and props have in common when they drop.
namespace SalonFall {

/// The share of a fall after which a thing is sorted among the others again.
inline constexpr float kBackInOrderShare = 0.8f;

bool IsFarFromGround(float height, float level);
/// The end of the room that a dragged thing at `x` has been pulled well past, if it has.
std::optional<float> BorderPassed(float x);

}  // namespace SalonFall
