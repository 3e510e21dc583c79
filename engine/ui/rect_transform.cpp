/*
 * Places an object inside its parent's rectangle from anchors, pivot, anchored position and size
 * delta. The result is written to the object's ordinary local position, and _placedAt remembers
 * what was written. Code may therefore move the object directly: the difference from _placedAt
 * counts as a change of the anchored position and is taken in by the next Place. Changes of size,
 * anchors or pivot go through Refresh, which also places the descendants again.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_parts.h"

ENGINE_COMPONENT(engine::RectTransform);

namespace engine {
namespace {

/// After the canvas has taken its size, and before the game's components look.
constexpr int kExecutionOrder = -20;

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

const AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},           {"top", {.5f, 1}, {.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"left", {0, .5f}, {0, .5f}},
    {"center", {.5f, .5f}, {.5f, .5f}},     {"right", {1, .5f}, {1, .5f}},
    {"bottom-left", {0, 0}, {0, 0}},        {"bottom", {.5f, 0}, {.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, .5f}, {1, .5f}}, {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},       {"center-stretch", {.5f, 0}, {.5f, 1}},
    {"right-stretch", {1, 0}, {1, 1}},      {"stretch", {0, 0}, {1, 1}},
};

const AnchorPreset* FindPreset(std::string_view name) {
    const auto found = std::ranges::find(kAnchorPresets, name, &AnchorPreset::name);
    return found == std::end(kAnchorPresets) ? nullptr : found;
}

// Empty both when there is no graphic and when the graphic has no size of its own.
std::optional<Vec2> NativeSizeOf(const SceneObject& object) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->NativeSize() : std::nullopt;
}

}  // namespace

template <>
struct Codec<RectTransform::Preset> {
    static void Read(RectTransform::Preset& preset, const Node& node, const ReadContext&) {
        preset.name = node.IsNull() ? "" : node.AsText();
        // An unknown name is reported at its node while reading, so OnLoaded need not tell it from
        // having no preset.
        if (!preset.name.empty() && !FindPreset(preset.name)) node.Fail("there is no anchor '" + preset.name + "'");
    }
    static Node Write(const RectTransform::Preset& preset) { return Node::Text(preset.name); }
};

Ref<RectTransform> RectTransform::Of(Ref<SceneObject> object) {
    if (RectTransform* own = PartsOf(*object).rect) return own;
    return object->AddComponent<RectTransform>();
}

Ref<RectTransform> RectTransform::OfLoaded(Ref<SceneObject> object) {
    Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    if (rect) return rect;
    rect = object->AddComponent<RectTransform>();
    // Read before Stretch overwrites it. The object then fills its parent, shifted by the position
    // it came with.
    const Vec2 at = rect->AnchoredPosition();
    // Content is loaded asleep. Code that builds on a live object sets the anchors itself.
    if (!NativeSizeOf(*object) && !object->IsActiveInHierarchy()) rect->Stretch(at);
    return rect;
}

void RectTransform::Describe(Fields& fields) {
    if (_placedAt) {
        // A copy starts where this one is now.
        _givenPosition = AnchoredPosition();
        _givenSize = _size;
    }
    fields.Optional("anchor", _preset);
    fields.Optional("anchorMin", _anchorMin);
    fields.Optional("anchorMax", _anchorMax);
    fields.Optional("pivot", _pivot);
    fields.Optional("position", _givenPosition);
    fields.Optional("size", _givenSize);
}

void RectTransform::OnLoaded() {
    // A preset overrides anchorMin and anchorMax. Its name is cleared on use, so a later Describe
    // gives the anchors as they are by then.
    if (const AnchorPreset* preset = FindPreset(std::exchange(_preset.name, {}))) {
        _anchorMin = preset->min;
        _anchorMax = preset->max;
    }
    const Vec2 natural = NativeSizeOf(*Owner()).value_or(_size);
    // Without a given size, a stretched axis gets a delta of 0 and matches the parent, while the
    // other takes the natural size: a 200 by 50 picture anchored top-stretch gets (0, 50).
    _size = _givenSize.value_or(
        Vec2(_anchorMin.x == _anchorMax.x ? natural.x : 0.f, _anchorMin.y == _anchorMax.y ? natural.y : 0.f));
    // Before the first placement AnchoredPosition is the plain local position. _placedAt is set
    // only afterwards, to that same local position, so that Place finds no movement to add.
    _position = _givenPosition.value_or(AnchoredPosition());
    _placedAt = Vec2(Owner()->LocalPosition());
    Place(ParentRect());
}

void RectTransform::Awake() {
    Place(ParentRect());
}

void RectTransform::OnParentChanged() {
    const Ref<SceneObject> parent = Owner()->Parent();
    if (!_placedAt || _placedIn == parent) return;
    // An object that came with its local position keeps its anchored one; one that was moved to stay where it was in
    // the world keeps that.
    const Vec2 local = Owner()->LocalPosition();
    // A changed local position is turned into an anchored one under the new parent: local x 130
    // with the anchor point at x 100 gives 30. An unchanged one leaves _position alone, and
    // Refresh moves the object to suit the new parent.
    if (local != *_placedAt) {
        _position = local - AnchorPoint(ParentRect());
        _placedAt = local;
    }
    Refresh();
}

int RectTransform::ExecutionOrder() const {
    return kExecutionOrder;
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Owner()->LocalPosition();
    // If the object was placed at (50, 50) for position (10, 10) and a tween has moved it to (55,
    // 50), the answer is (15, 10).
    return _placedAt ? _position + (local - *_placedAt) : local;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _position = position;
    // Discards any movement since the last placement, which Place would otherwise add to the new
    // position.
    _placedAt = Vec2(Owner()->LocalPosition());
    Place(ParentRect());
}

Vec2 RectTransform::SizeDelta() const {
    return _size;
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == _size) return;
    _size = size;
    Refresh();
}

void RectTransform::SetSize(Vec2 size) {
    // The inverse of the size in RectIn: a width of 300 in a parent 400 wide with anchors 0 and 1
    // needs a delta of -100.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size must be set first, as the position is computed from it. Offsets of 10 and -20 along
    // a stretched axis give a delta of -30 and, with the pivot at 0.5, a position of -5.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _size * _pivot);
}

void RectTransform::Stretch(Vec2 shift) {
    SetAnchors(Vec2(0.f), Vec2(1.f));
    SetOffsets(shift, shift);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _size;
    // The pivot is the origin of the object's space, so a width of 100 with pivot 0.25 runs from
    // -25 to 75.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    // Ancestors without a rectangle are passed over, just as RefreshTree hands the parent
    // rectangle through them unchanged.
    for (Ref<SceneObject> above = Owner()->Parent(); above; above = above->Parent()) {
        if (const RectTransform* rect = PartsOf(*above).rect) return rect->GetRect();
    }
    return {};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Vec2 min = rect.Min(), max = rect.Max();
    const auto world = [this](float x, float y) { return Owner()->TransformPoint({x, y, 0.f}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Rect RectTransform::WorldBounds() const {
    return Owner()->LocalToWorld().Bounds(GetRect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::RootOf(Owner());
    // Without a canvas, screen points are taken as world points. The object's own z keeps the
    // point at its depth before the inverse transform.
    const Vec2 world = canvas ? Vec2(canvas->ScreenToWorld(screenPoint)) : screenPoint;
    return Owner()->InverseTransformPoint({world, Owner()->Position().z});
}

void RectTransform::Refresh(Inactive inactive) {
    RefreshTree(*Owner(), ParentRect(), inactive);
}

void RectTransform::RefreshTree(SceneObject& object, Rect parent, Inactive inactive) {
    if (RectTransform* rect = PartsOf(object).rect) {
        rect->Place(parent);
        parent = rect->RectIn(parent);
    }
    for (const auto& child : object.ChildList()) {
        // Only children are tested; the object on which the refresh starts is placed even when
        // inactive.
        if (inactive == Inactive::Include || child->IsActiveSelf()) RefreshTree(*child, parent, inactive);
    }
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks a point between the two anchors: in a parent from -200 to 200 with anchors 0
    // and 1, pivot 0.25 gives -100.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place(const Rect& parent) {
    SceneObject& object = *Owner();
    // Has to precede the next line, because it reads the old _placedAt to find how far the object
    // was moved. In the other order that movement would be lost.
    _position = AnchoredPosition();
    _placedAt = AnchorPoint(parent) + _position;
    // Lets OnParentChanged tell a real change of parent from a repeated call.
    _placedIn = object.Parent();
    if (Vec2(object.LocalPosition()) != *_placedAt) object.SetLocalPositionXY(*_placedAt);
}

}  // namespace engine
