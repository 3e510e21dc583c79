#pragma once

#include <memory>
#include <string>

#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interactive_object.h"

namespace engine {
class SortingGroup;
}

/// Marks the collider of the card panel's drop area: a doll let go over it goes back into the panel.
class ViewportCharacterPanel : public engine::Component {};

/// Something the child picks up and carries, lifted onto a drag layer meanwhile. It needs a sorting group.
/// Many listeners rely on the order of its events; a drag that ends raises the click-up pair twice.
class DragItem : public InteractiveObject,
                 public engine::IPointerDown,
                 public engine::IBeginDrag,
                 public engine::IDrag,
                 public engine::IPointerUp,
                 public engine::IPointerClick,
                 public engine::IEndDrag {
public:
    /// Passes the item's own object.
    using ItemEvent = engine::Event<engine::Ref<engine::SceneObject>>;

    // Destroying any one item empties these four.
    static inline ItemEvent OnClickDownStatic;
    static inline ItemEvent OnClickUpStatic;
    static inline ItemEvent OnBeginDragStatic;
    static inline ItemEvent OnEndDragStatic;

    ItemEvent OnClickDown;
    ItemEvent OnDragBegin;
    ItemEvent OnDraging;
    ItemEvent OnDragEnd;
    ItemEvent OnClickUp;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    /// No more drag steps and no end of the drag; the release still comes.
    virtual void ResetPointerDrag();
    virtual void ResetInteraction() {}

    /// From the press to the release.
    bool IsDragging() const { return _isDragging; }
    bool IsOnViewport() const;
    void SetDeafultOrder();
    void CallOnUpEvent();
    /// Puts the item under the finger again, after the camera has moved.
    void SetPointerPosition();

protected:
    static bool IsOverViewport(const engine::PointerEvent& event);
    /// The last event seen while interactive; empty until the first touch.
    std::shared_ptr<engine::PointerEvent> _eventData;
    bool _isDragging = false;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    int _dragOrder = 0;
    std::string _dragLayer = "UI";
    int _defaultOrder = 0;
    std::string _defaultLayer = "Default";
    bool _setDeafultLayerOnPointerUp = true;
    /// Where the finger holds it, from its origin: a doll stands on hers, and is not carried by the feet.
    engine::Vec2 _grip{0.f};
    engine::Ref<engine::Camera> _mainCamera;

private:
    void MoveToScreenPoint(engine::Vec2 point);
    void Sort(const std::string& layer, int order);
};
