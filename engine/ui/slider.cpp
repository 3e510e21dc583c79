/*
 * Turns a press or drag along a track into a value, and shows that value by moving the anchors of
 * the fill and the handle. Pointer events lead through SetValue, which notifies, to
 * SetValueWithoutNotify, which does the limiting and the moving.
 */
#include "engine/ui/slider.h"

#include "engine/assets/fields.h"

ENGINE_COMPONENT(engine::Slider);

namespace engine {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("value", _value);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("wholeNumbers", wholeNumbers);
    fields.Optional("vertical", vertical);
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Method("SetValue", this, &Slider::SetValue);
}

void Slider::OnEnable() {
    // Brings a loaded value into range and the parts into place without raising the event.
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured there too. On a
    // track from -100 to 100, a touch at 40 is 0.7, or 7 between 0 and 10.
    const Ref<RectTransform> track = RectTransform::Of(handle ? handle->Owner()->Parent() : Owner());
    const Rect rect = track->GetRect();
    const int axis = vertical ? 1 : 0;
    SetValue(
        Lerp(min, max, InverseLerp(rect.Min()[axis], rect.Max()[axis], track->ScreenToLocal(event.position)[axis])));
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag within one whole step stays silent.
    if (_value != before) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(value)) : value, min, max);
    const auto at = [this](Vec2 anchor) {
        anchor[vertical ? 1 : 0] = NormalizedValue();
        return anchor;
    };
    // Only the far anchor moves, so the fill grows from its near one; the handle moves both.
    if (fill) fill->SetAnchorMax(at(fill->AnchorMax()));
    if (handle) handle->SetAnchors(at(handle->AnchorMin()), at(handle->AnchorMax()));
}

}  // namespace engine
