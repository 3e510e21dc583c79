#pragma once

// What a component implements to hear of fingers on its object, which needs a collider or a UI picture (or a child with
// one). Disabled components hear nothing.

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

struct PointerHit {
    Ref<SceneObject> object;
    Vec3 worldPosition{};
    /// Null for an overlay canvas, whose world units are pixels.
    Ref<Camera> camera;
    /// A picture on a canvas, as opposed to a collider.
    bool isUi = false;
};

/// One press, from down to up. Its handlers share it and may change it: clearing `pointerDrag` ends the drag steps,
/// clearing `pointerPress` drops the release, and setting either hands the rest of the press to another object.
struct PointerEvent : std::enable_shared_from_this<PointerEvent> {
    /// Pixels from the bottom left.
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    int pointerId = 0;
    bool dragging = false;
    bool eligibleForClick = false;

    /// What is under the finger, looking past the thing it drags.
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    PointerHit pressHit;
    PointerHit currentHit;
    /// Everything under the finger, front first.
    std::vector<PointerHit> hits;

    /// For keeping beyond the call: the live event itself, or a copy of one made on the stack.
    std::shared_ptr<PointerEvent> Share();
};

struct IPointerDown {
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the object that was pressed, wherever the finger is by then.
struct IPointerUp {
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClick {
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

struct IPointerEnter {
    virtual ~IPointerEnter() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExit {
    virtual ~IPointerExit() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

/// Makes its object the one that is dragged; the beginning and the end go to the same object.
struct IDrag {
    virtual ~IDrag() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct IBeginDrag {
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

struct IEndDrag {
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

/// A drag has ended over this object.
struct IDrop {
    virtual ~IDrop() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

/// A press made by code: `EventSystem::Submit`.
struct ISubmit {
    virtual ~ISubmit() = default;
    virtual void OnSubmit(PointerEvent& event) = 0;
};

/// The pointer on this object's own collider, whatever UI lies over it. The drag comes in every frame of the press, and
/// the release even if the collider was switched off meanwhile.
struct IColliderPress {
    virtual ~IColliderPress() = default;
    virtual void OnColliderDown() {}
    virtual void OnColliderDrag() {}
    virtual void OnColliderUp() {}
};

}  // namespace engine
