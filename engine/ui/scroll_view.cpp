/*
 * Moves a content rectangle behind a viewport by finger, by momentum or by scrollbar. The drag
 * handlers place the content straight from the pointer; LateUpdate then glides it when nothing
 * drags, syncs the scrollbar, tracks the speed and reports a changed position. Both routes ask
 * WayBackInside how far the content has strayed from the viewport. They share the velocity, which
 * a drag builds up and Glide spends.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

ENGINE_COMPONENT(engine::ScrollView);

namespace engine {
namespace {

constexpr float kSpringBackSeconds = 0.1f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kSlowestGlide = 1.f;
/// How quickly the speed that a release will keep follows the finger's.
constexpr float kSpeedTracking = 10.f;
// A smaller overshoot counts as none, so the spring back comes to an end.
constexpr float kCloseEnough = 0.01f;

/// How much of a pull past the end shows: ever less, and never more than the view.
float Rubber(float pull, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // A pull of 100 in a view of 100 shows 100 * (1 - 1 / 1.55), about 35; a pull of 200 shows
    // about 52.
    return std::copysign((1.f - 1.f / (std::abs(pull) * kRubberStiffness / viewSize + 1.f)) * viewSize, pull);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Optional("content", content);
    fields.Optional("viewport", _viewport);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields.Optional("movement", movement);
    fields.Optional("inertia", inertia);
    fields.Optional("deceleration", deceleration);
    fields.Optional("clip", clip);
    fields.Optional("scrollbar", scrollbar);
    fields.Optional("onValueChanged", onValueChanged);
}

void ScrollView::OnLoaded() {
    RectTransform::OfLoaded(Owner());
}

Ref<RectTransform> ScrollView::Viewport() const {
    return _viewport ? _viewport : RectTransform::Of(Owner());
}

Vec2 ScrollView::FreeAxes() const {
    return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f};
}

/// In the viewport's space. Content smaller than the view counts as filling it, so its pivot says where it rests.
Rect ScrollView::ContentBounds() const {
    const Ref<SceneObject> view = Viewport()->Owner();
    Rect bounds = content->GetRect();
    // By local steps, which still work while a panel around the list is scaled to nothing.
    for (Ref<SceneObject> object = content->Owner(); object && object != view; object = object->Parent()) {
        const Vec2 origin = object->LocalPosition(), scale = object->LocalScale();
        const Vec2 a = origin + bounds.Min() * scale, b = origin + bounds.Max() * scale;
        // A negative scale swaps the corners, so they are sorted again at each step.
        bounds = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    }
    // With a view of 100 and content of 60 the lack is 40. A pivot of 1 puts it all before the
    // content, which rests at the top or right; 0.5 centres it.
    const Vec2 lack = glm::max(Viewport()->Size() - bounds.Size(), 0.f);
    return Rect::FromMinMax(bounds.Min() - lack * content->Pivot(), bounds.Max() + lack * (1.f - content->Pivot()));
}

Vec2 ScrollView::WayBackInside() const {
    if (movement == Movement::Free) return {};
    const Rect view = Viewport()->GetRect(), bounds = ContentBounds();
    // A view of 0 to 100 with content from 20 to 220 gives -20. The bounds are at least as large
    // as the view, so only one end can show a gap.
    Vec2 way = (glm::min(view.Min() - bounds.Min(), 0.f) + glm::max(view.Max() - bounds.Max(), 0.f)) * FreeAxes();
    for (const int axis : {0, 1}) {
        if (std::abs(way[axis]) < kCloseEnough) way[axis] = 0.f;
    }
    return way;
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position{};
    if (!content) return position;
    const Rect view = Viewport()->GetRect(), bounds = ContentBounds();
    for (const int axis : {0, 1}) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // A view of 0 to 100 over bounds of -50 to 250 hides 200, so 50 / 200 gives 0.25. Content
        // that fits stays at 0, with no division by zero.
        if (hidden > kCloseEnough) position[axis] = (view.Min()[axis] - bounds.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollView::ScrollAxisTo(int axis, float position) {
    if (!content) return;
    Canvas::ForceUpdate();
    const Rect view = Viewport()->GetRect(), bounds = ContentBounds();
    Vec2 moved = content->AnchoredPosition();
    // NormalizedPosition turned round: with a view of 0 to 100 and bounds of -50 to 250, position
    // 1 shifts by 0 - 200 + 50 = -150, and the far ends meet.
    moved[axis] += view.Min()[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.Min()[axis];
    content->SetAnchoredPosition(moved);
    velocity[axis] = 0.f;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    _isDragging = true;
    _grabPoint = Viewport()->ScreenToLocal(event.position);
    _grabPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!_isDragging || !content) return;
    // Counted from the grab and not from the last event, so the rubber's give does not add up.
    const Vec2 wanted = _grabPosition + (Viewport()->ScreenToLocal(event.position) - _grabPoint) * FreeAxes();
    // Placed first because WayBackInside measures the content where it stands. Then `back` takes
    // it to the edge and `give` lets it out again; Clamped has no give.
    content->SetAnchoredPosition(wanted);
    const Vec2 back = WayBackInside(), view = Viewport()->Size();
    const Vec2 give = movement == Movement::Elastic ? Vec2(Rubber(back.x, view.x), Rubber(back.y, view.y)) : Vec2();
    content->SetAnchoredPosition(wanted + back - give);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // What has only just appeared has not been laid out yet, and would spring from a size it never had.
    if (!_lastPosition) Canvas::ForceUpdate();
    // The end of the drag never comes when a handler has taken the press elsewhere.
    if (!Input::TouchCount()) _isDragging = false;

    const float seconds = Time::UnscaledDelta();
    if (seconds > 0.f && !_isDragging) Glide(seconds);
    FollowScrollbar();

    const Vec2 position = content->AnchoredPosition();
    // Comes before the early return, so a finger held still wears the speed down and letting go
    // does not fling the content.
    if (seconds > 0.f && _isDragging && inertia && _lastPosition)
        velocity = Lerp(velocity, (position - *_lastPosition) / seconds, seconds * kSpeedTracking);
    if (position == _lastPosition) return;
    _lastPosition = position;
    onValueChanged(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Vec2 back = WayBackInside();
    if (back == Vec2() && velocity == Vec2()) return;
    Vec2 position = content->AnchoredPosition();
    velocity *= FreeAxes();
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movement == Movement::Elastic && back[axis] != 0.f) {
            position[axis] =
                SmoothDamp(position[axis], position[axis] + back[axis], speed, kSpringBackSeconds, seconds);
        } else {
            // The power makes the decay independent of the frame rate: at 0.135, two half seconds
            // leave the same speed as one whole second.
            speed = inertia ? speed * std::pow(deceleration, seconds) : 0.f;
            position[axis] += speed * seconds;
        }
        if (std::abs(speed) < kSlowestGlide) speed = 0.f;
    }
    content->SetAnchoredPosition(position);
    if (movement == Movement::Clamped) content->SetAnchoredPosition(position + WayBackInside());
}

void ScrollView::FollowScrollbar() {
    if (!scrollbar) return;
    const int axis = scrollbar->vertical ? 1 : 0;
    // A value other than the one stored below means that someone else moved the scrollbar, so the
    // content follows it. On the first pass nothing is stored, and the content's position wins.
    if (_scrollbarValue && scrollbar->Value() != *_scrollbarValue) ScrollAxisTo(axis, scrollbar->NormalizedValue());
    scrollbar->SetValueWithoutNotify(Lerp(scrollbar->min, scrollbar->max, NormalizedPosition()[axis]));
    // Read back, since the slider may round or clamp: 2.4 kept as 2 would otherwise look like a
    // move by the user.
    _scrollbarValue = scrollbar->Value();
}

}  // namespace engine
