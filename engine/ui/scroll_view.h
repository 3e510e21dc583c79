#pragma once

#include "engine/base/enum.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Slider;

/// A window on a larger rectangle, which is dragged about and glides on when let go. It runs in real time.
/// A normalized position is 0 at the left or the bottom end, and 1 at the right or the top.
class ScrollView : public Component, public IBeginDrag, public IDrag, public IEndDrag {
public:
    ENGINE_NESTED_ENUM(Movement, Elastic, Clamped, Free);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    /// Its own rectangle unless another was set.
    Ref<RectTransform> Viewport() const;

    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { ScrollAxisTo(0, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollAxisTo(1, position); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return _isDragging; }

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// What is left of the speed after a second.
    float deceleration = 0.135f;
    /// Whether it cuts what is below it to the viewport, as a mask would.
    bool clip = true;
    Ref<Slider> scrollbar;
    /// Canvas units a second.
    Vec2 velocity{};
    SceneEvent<Vec2> onValueChanged;

private:
    Rect ContentBounds() const;
    Vec2 WayBackInside() const;
    Vec2 FreeAxes() const;
    void ScrollAxisTo(int axis, float position);
    void Glide(float seconds);
    void FollowScrollbar();

    Ref<RectTransform> _viewport;
    bool _isDragging = false;
    Vec2 _grabPoint{};
    Vec2 _grabPosition{};
    std::optional<Vec2> _lastPosition;
    std::optional<float> _scrollbarValue;
};

}  // namespace engine
