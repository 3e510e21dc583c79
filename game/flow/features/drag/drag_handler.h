#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class ScrollView;
}  // namespace engine

/// A picture in an upright scroll list that can be pulled out sideways, follows the finger, and springs back when let
/// go. Content wires the three drag methods to an `EventTrigger`. The list stays switched off until `Reset`.
class DragHandler : public engine::Component {
public:
    /// The item that is out of its list.
    static inline engine::Ref<engine::SceneObject> itemBeingDragged;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override { timer = holdTime; }

    virtual void OnBeginDrag();
    virtual void OnDrag();
    virtual void OnEndDrag();
    /// Whether the picture takes touches at all.
    void Enable(bool enable);
    void Reset();

    engine::Ref<engine::SceneObject> StartParent() const { return startParent; }
    engine::Vec3 StartPos() const { return startPos; }
    engine::Vec3 StartScale() const { return startScale; }
    engine::Ref<engine::Image> Image() const { return image; }

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::ScrollView> scrollRect;
    /// With 0 the item leaves the list at once; with anything longer than a frame, when pulled far enough.
    float holdTime = 0.f;

protected:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool canDrag = false;

private:
    engine::Routine Decide();
    void LeaveList();

    engine::Ref<engine::SceneObject> startParent;
    engine::Vec3 startPos{0.f};
    engine::Vec3 startScale{1.f};
    float timer = 0.f;
    bool isHolding = false;
    engine::Vec2 lastMousePos{0.f};
    engine::Vec2 currentMousePos{0.f};
    engine::RoutineHandle _decision;
};
