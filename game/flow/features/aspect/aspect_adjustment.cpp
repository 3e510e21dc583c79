/*
 * Fits elements to the shape of the screen once, as they wake. A shared helper turns the screen's
 * aspect into a blend factor, and two components use it to move from the value set in the scene
 * towards a target value. The third compares the screen with one shape and raises an event
 * instead. A window that changes shape later is not fitted again.
 */
#include "game/flow/features/aspect/aspect_adjustment.h"

#include "engine/assets/fields.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

ENGINE_COMPONENT(AspectAnchorPosition);
ENGINE_COMPONENT(AspectScale);
ENGINE_COMPONENT(AspectAction);

void Adjustment::Describe(Fields& fields) {
    fields.Optional("_referenceAspect", _referenceAspect);
    fields.Optional("_targetAspect", _targetAspect);
    fields.Optional("_curve", _curve);
}

float Adjustment::GetEvaluatedRatio() const {
    // With the default shapes, 16:9 is 1.778 and 4:3 is 1.333. A 14:9 screen, 1.556, lies halfway
    // between them and gives 0.5, which the linear curve leaves as it is.
    return _curve.Evaluate(
        InverseLerp(_referenceAspect.x / _referenceAspect.y, _targetAspect.x / _targetAspect.y, Screen::Aspect()));
}

void AspectAnchorPosition::Describe(Fields& fields) {
    fields.Optional("_adjustment", _adjustment);
    fields.Required("_targetAnchoredPosition", _targetAnchoredPosition);
}

void AspectAnchorPosition::Awake() {
    const auto rect = RectTransform::Of(Owner());
    // The blend is unclamped, so a curve that leaves the range 0 to 1 can overshoot the target. It
    // starts from the current position, so a second run would move the element again.
    rect->SetAnchoredPosition(
        LerpUnclamped(rect->AnchoredPosition(), _targetAnchoredPosition, _adjustment.GetEvaluatedRatio()));
}

void AspectScale::Describe(Fields& fields) {
    fields.Optional("_adjustment", _adjustment);
    fields.Required("_targetScale", _targetScale);
}

void AspectScale::Awake() {
    const Vec2 scale = LerpUnclamped(Owner()->LocalScale(), _targetScale, _adjustment.GetEvaluatedRatio());
    Owner()->SetLocalScale({scale, 0.f});
}

void AspectAction::Describe(Fields& fields) {
    fields.Optional("_referenceAspect", _referenceAspect);
    fields.Optional("_ratio", _ratio);
    fields.Optional("_onSelectedRatio", _onSelectedRatio);
}

void AspectAction::Awake() {
    constexpr float kSameShapeWithin = 0.01f;
    // Above 1 the screen is narrower than the reference: 16:9 on a 4:3 screen gives 1.333, which
    // is Smaller.
    const float ratio = _referenceAspect.x / _referenceAspect.y / Screen::Aspect();
    // A shape that is no number, such as 0 by 0, is none of them, and so reacts on every screen.
    const int screen = std::abs(ratio - 1.f) < kSameShapeWithin ? static_cast<int>(Ratio::Equals)
                       : ratio > 1.f                            ? static_cast<int>(Ratio::Smaller)
                       : ratio < 1.f                            ? static_cast<int>(Ratio::Bigger)
                                                                : 0;
    // The screen is a single flag, so this asks whether the chosen sum contains it. With Smaller
    // and Equals, 5, a like screen passes as 4 & 5 is 4, and a wider one fails as 2 & 5 is 0.
    if ((screen & static_cast<int>(_ratio)) == screen) _onSelectedRatio();
}
