#pragma once

// Fitting cameras, objects and rectangles to the screen that the game happens to run on.

#include <initializer_list>
#include <vector>

#include "core/runtime/agent.h"
#include "core/runtime/safe_event.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace WEQ {

/// Changes its camera's size, once, to suit a screen of another shape than the scene was drawn for.
class SmartAspectRatio : public engine::Component {
public:
    struct Aspect {
        int x = 0, y = 0;
        /// 0 keeps the height, 2 keeps the designed width, and 1 meets half way.
        float type = 0.f;

        void Describe(engine::Fields& fields);
    };

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    int ExecutionOrder() const override { return -50; }

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// Widest first: a screen takes the first that is not wider than itself.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

/// Tells when the screen turns between landscape and portrait, if the game lets it.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    struct Subscriptions {
        void operator+=(engine::Callback handler) const;
        void operator-=(const engine::Callback& handler) const;
    };
    static constexpr Subscriptions OnOrientationChanged{};

    static bool IsLandscape();
    static bool CheckLandscapeOrientation();

    void Awake() override;
    void Update() override;

private:
    static inline SafeEvent<> changed;
    bool landscape = false;
};

/// Puts its object at an edge or the centre of the camera's view, once.
class Alignment : public engine::Component {
public:
    /// With `centerRelative`, the offset is a share of the way from the centre to the edge.
    ENGINE_NESTED_ENUM(hAlignment, none, left, center, right, centerRelative);
    ENGINE_NESTED_ENUM(vAlignment, none, top, center, bottom, centerRelative);

    static engine::Vec3 CalculatePosition(engine::Ref<engine::Camera> mainCamera, hAlignment horizontal,
                                          vAlignment vertical, engine::Vec3 position, float xOffset, float yOffset);
    static engine::Vec2 CalculateOffsetForPosition(engine::Ref<engine::Camera> mainCamera, hAlignment horizontal,
                                                   vAlignment vertical, engine::Vec3 position);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void SetAlignment();
    /// Obsolete: use CalculateOffsetForPosition.
    void GetRelativePosition();

    bool awakeApply = true;
    /// Obsolete: the same as `centerRelative` on both axes.
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0.f;
    float yOffset = 0.f;
};

class RectTransformUtils {
public:
    /// Moves the pivot to the centre, and leaves the rectangle where it is.
    static void CenterPivot(engine::Ref<engine::RectTransform> rt);
    static engine::Vec2 MultiplyV2(std::initializer_list<engine::Vec2> items);
};

}  // namespace WEQ
