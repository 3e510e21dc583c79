#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// The base of controls. It squashes under a finger and springs back, in real time and only in the drawing, so it never
/// fights a tween over the object's scale.
class Selectable : public Component, public IPointerDown, public IPointerUp {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    /// False too while a canvas group above it is locked.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// The picture that is tinted while it is switched off: the object's own unless another was set.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic) { _target = graphic; }

    float DrawScale() const { return _drawScale; }
    Color Tint() const { return _interactable ? Color::White() : disabledColor; }

    float squash = 0.9f;
    /// White, because the game locks buttons all the time and a child should not see them flicker.
    Color disabledColor;

private:
    bool _interactable = true;
    Ref<Graphic> _target;
    bool _isPressed = false;
    float _drawScale = 1.f;
    float _drawScaleSpeed = 0.f;
};

class Button : public Selectable, public IPointerClick, public ISubmit {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(PointerEvent& event) override;

    SceneEvent<> onClick;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClick, public ISubmit {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(PointerEvent& event) override;

    bool IsOn() const { return _isOn; }
    /// Raises the change, if it is one.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    SceneEvent<bool> onValueChanged;

private:
    void Set(bool isOn, bool notify);
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

/// Of the toggles that name it, one at most is on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
