#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A value picked along the object's length. The fill and the handle are moved within their parents.
class Slider : public Selectable, public IDrag {
public:
    Slider() { squash = 1.f; }
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(min, max, _value); }

    float min = 0.f;
    float max = 1.f;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    SceneEvent<float> onValueChanged;

private:
    float _value = 0.f;
};

}  // namespace engine
