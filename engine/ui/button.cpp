/*
 * Gives the controls their behaviour: press feedback, clicks and on/off state. Selectable turns
 * pointer events into a pressed flag, which Update follows with a spring, and answers whether
 * input counts at all; Button and Toggle ask it before they act. Toggles in a group share its
 * list, through which the one switched on switches off the rest.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

ENGINE_COMPONENT(engine::Selectable);
ENGINE_COMPONENT(engine::Button);
ENGINE_COMPONENT(engine::Toggle);
ENGINE_COMPONENT(engine::ToggleGroup);

namespace engine {
namespace {

// A loose spring, which overshoots once as it comes back.
constexpr float kSpringStiffness = 900.f;
constexpr float kSpringDamping = 24.f;
// Longer frames are cut to this, as the spring's steps would otherwise swing wider each time
// instead of settling.
constexpr float kLongestSpringStep = 1.f / 50.f;

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("squash", squash);
    fields.Optional("target", _target);
    fields.Optional("disabledColor", disabledColor);
    fields.Method("SetInteractable", this, &Selectable::SetInteractable);
}

void Selectable::OnLoaded() {
    RectTransform::OfLoaded(Owner());
}

void Selectable::Update() {
    const float goal = _isPressed ? squash : 1.f;
    const float seconds = std::min(Time::UnscaledDelta(), kLongestSpringStep);
    // The speed changes first and then moves the scale. Pressed at rest with a squash of 0.9, a
    // step of 0.02 gives a speed of -1.8 and a scale of 0.964.
    _drawScaleSpeed += ((goal - _drawScale) * kSpringStiffness - _drawScaleSpeed * kSpringDamping) * seconds;
    _drawScale += _drawScaleSpeed * seconds;
}

void Selectable::OnDisable() {
    _isPressed = false;
    _drawScale = 1.f;
    _drawScaleSpeed = 0.f;
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    _isPressed = true;
    EventSystem::SetSelected(Owner());
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Not tied to being interactable, so a control locked while held still springs back.
    _isPressed = false;
}

bool Selectable::IsInteractable() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        // Tested after the group's own lock, which therefore still counts; only the groups above
        // are left out.
        if (group->ignoreParentGroups) break;
    }
    return _interactable;
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return _target ? _target : GetComponent<Graphic>();
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("onClick", onClick);
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick();
}

void Button::OnSubmit(PointerEvent& event) {
    // Named with its class, so this is not a virtual call: a subclass that overrides the click
    // must override this too.
    Button::OnPointerClick(event);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("graphic", _graphic);
    fields.Optional("group", _group);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Method("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
    // A group read from the fields does not list this toggle yet. SetGroup removes any old entry
    // first, so enabling again adds no duplicate.
    SetGroup(_group);
    ShowState();
}

void Toggle::OnPointerClick(PointerEvent&) {
    // Holds for clicks only; SetIsOn can still switch the last one off.
    const bool mustStayOn = _isOn && _group && !_group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::OnSubmit(PointerEvent& event) {
    Toggle::OnPointerClick(event);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group)
        std::erase_if(_group->_toggles, [this](const Ref<Toggle>& toggle) { return !toggle || toggle == this; });
    _group = group;
    if (_group) _group->_toggles.emplace_back(this);
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowState();
    if (isOn && _group) {
        // Walks a copy, as a handler may change the group's list. The others report before this
        // one does, and their Set(false) never enters this branch.
        for (const Ref<Toggle>& other : std::vector(_group->_toggles)) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged(isOn);
}

void Toggle::ShowState() {
    if (_graphic) _graphic->SetEnabled(_isOn);
}

void ToggleGroup::Describe(Fields& fields) {
    fields.Optional("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
