#pragma once

// Arrows at the screen's edges that show, or jump to, what lies out of sight.

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

class DragItem;
namespace Zelvaro::Map {
class CameraController;
}

/// All arrows know which doll is pushing the supermarket trolley.
class PointerBase : public engine::Component {
public:
    static void SetCharacter(engine::Ref<engine::SceneObject> character);
    void Awake() override { _instance = this; }

protected:
    /// Only the arrow that woke last is told.
    virtual void OnSetCharacter() {}

    static inline engine::Ref<PointerBase> _instance;
    static inline engine::Ref<engine::SceneObject> _characterWithTrolley;
    static inline engine::Ref<DragItem> _characherDragInfo;
};

/// Points the way to a zone that has left the screen, until the zone fills the screen again.
class ZonePointer : public PointerBase {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

private:
    void Show(bool left, bool right);

    engine::Ref<engine::SceneObject> _leftPointZone, _rightPointZone;
    engine::Ref<engine::SceneObject> _leftCameraBorder, _rightCameraBorder;
    engine::Ref<engine::SceneObject> _leftPointer, _rightPointer;
};

/// A tap takes the camera, and the doll with the trolley, straight to a point.
class PointerSwitcher : public PointerBase, public engine::IPointerClick {
public:
    static inline engine::Event<> OnClickStatic;
    engine::Event<> OnClick;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    engine::Ref<engine::SceneObject> _point;
    engine::Ref<Zelvaro::Map::CameraController> _controller;
};
