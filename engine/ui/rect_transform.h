#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

/// A rectangle that hangs between anchors in its parent's rectangle. The object's position is the pivot: move either
/// the object or the anchored position, and the other follows. An object without one passes its parent's rectangle on.
class RectTransform final : public Component {
public:
    /// A name for a pair of anchors, as content writes it.
    struct Preset {
        std::string name;
    };

    /// The object's own, added if it has none.
    static Ref<RectTransform> Of(Ref<SceneObject> object);
    /// The same for a picture or control from content: at the picture's own size, or else filling the parent.
    static Ref<RectTransform> OfLoaded(Ref<SceneObject> object);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Awake() override;
    void OnParentChanged() override;
    int ExecutionOrder() const override;

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size, less the span between the anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const { return GetRect().Size(); }
    void SetSize(Vec2 size);
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// From each anchor to its corner.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent.
    void Stretch(Vec2 shift = {});

    /// In the object's own space, where the pivot is the origin.
    Rect GetRect() const { return RectIn(ParentRect()); }
    Rect RectIn(const Rect& parent) const;
    Rect ParentRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Rect WorldBounds() const;

    /// Through the camera of the canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Brings this rectangle and all below it into line with their anchors.
    void Refresh(Inactive inactive = Inactive::Include);

private:
    static void RefreshTree(SceneObject& object, Rect parent, Inactive inactive);
    Vec2 AnchorPoint(const Rect& parent) const;
    void Place(const Rect& parent);

    Preset _preset;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position{0.f};
    Vec2 _size{100.f};
    /// Content may leave these out, and then the object's position and the picture's size stand in.
    std::optional<Vec2> _givenPosition;
    std::optional<Vec2> _givenSize;
    /// Where the object was last put. If it is elsewhere now, someone has moved it.
    std::optional<Vec2> _placedAt;
    Ref<SceneObject> _placedIn;
};

}  // namespace engine
