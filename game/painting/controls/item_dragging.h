#pragma once

// Dragging items out of a painting panel, and the places they can be dropped on.

#include <vector>

#include "engine/physics/physics.h"
#include "engine/ui/pointer_event.h"
#include "game/flow/features/drag/drag_handler.h"

/// A picture that follows the finger over its canvas, and always goes back to its place.
class ItemDragHandler : public engine::Component,
                        public engine::IBeginDrag,
                        public engine::IDrag,
                        public engine::IEndDrag {
public:
    /// With the item's index.
    static inline engine::Event<int> startDrag, endtDrag;
    static inline engine::Ref<engine::SceneObject> ItemBeingDragged;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    engine::Ref<engine::Image> GetImage() const { return image; }
    engine::Vec3 startPosition() const { return _startPosition; }
    engine::Ref<engine::SceneObject> startParent() const { return _startParent; }
    engine::Vec3 startScale() const { return _scale; }

private:
    engine::Ref<engine::Canvas> canvas;
    int index = 0;
    engine::Ref<engine::Image> image;
    engine::Vec3 _startPosition{}, _scale{1.f};
    engine::Ref<engine::SceneObject> _startParent;
};

/// A place to drop items on. Subclasses say what comes of it.
class ItemDropHandler : public engine::Component, public engine::IDrop {
public:
    static inline engine::Event<> itemStand;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDrop(engine::PointerEvent&) override {}
    void PostEventItemStand() { itemStand(); }

protected:
    virtual void OnDragItemStarted(int /*index*/) {}
    virtual void OnDragItemEnd(int /*index*/) {}

    engine::Ref<engine::Collider> coll;
};

class StickersDropHandler : public ItemDropHandler {
public:
    void DropOn(const DragHandler& item);
    void DropOn(const ItemDragHandler& item);
};

/// A sticker in a list, which leaves a copy in its place while it is pulled out.
class StickersDragHandler : public DragHandler {
public:
    void Describe(engine::Fields& fields) override;
    void OnBeginDrag() override;
    void OnEndDrag() override;
    /// Drops it on the first target under the finger.
    void CheckHit();

private:
    engine::Ref<engine::Image> imageClone;
    std::vector<engine::RaycastHit> hit;
};
