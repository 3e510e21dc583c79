/*
 * Turns presses on tabs and furniture buttons into events. A group listens to its buttons between
 * `Show` and `Hide`, remembers the last one pressed, moves the mark and passes on only the kind of
 * furniture. Whether a tab is chosen is stored nowhere but in its check mark's active state.
 */
#include "game/house/editor/editor_buttons.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"

using namespace engine;

ENGINE_COMPONENT(ButtonSelectRoom);
ENGINE_COMPONENT(ButtonObjectInterior);
ENGINE_COMPONENT(ButtonsRoomItems);

void ButtonSelectRoom::Describe(Fields& fields) {
    fields.Required("_typeCategory", _typeCategory);
    fields.Required("_checkMark", _checkMark);
}

void ButtonSelectRoom::Awake() {
    _button = GetComponent<engine::Button>();
    UnSelect();
}

void ButtonSelectRoom::OnEnable() {
    _button->onClick += {this, &ButtonSelectRoom::Click};
}

void ButtonSelectRoom::OnDisable() {
    _button->onClick -= {this, &ButtonSelectRoom::Click};
}

void ButtonObjectInterior::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_typeInteriorItem", _typeInteriorItem);
    fields.Optional("_image", _image);
    fields.Optional("_checkMark", _checkMark);
}

void ButtonObjectInterior::Interact(bool flag) {
    Interection::Interact(flag);
    if (_image) _image->SetEnabled(flag);
}

void ButtonObjectInterior::OnPointerClick(PointerEvent&) {
    if (IsInteraction()) OnClick(this);
}

void ButtonObjectInterior::Mark(bool isShown) {
    if (_checkMark) _checkMark->SetActive(isShown);
}

void ButtonsRoomItems::Describe(Fields& fields) {
    fields.Required("_typeRoom", _typeRoom);
    fields.Required("_buttonObjectInteriors", _buttonObjectInteriors);
}

void ButtonsRoomItems::Show() {
    // Dropping the old subscriptions first lets `Show` be called repeatedly. Otherwise one press
    // would be reported twice.
    Hide();
    for (const auto& button : _buttonObjectInteriors) button->OnClick += {this, &ButtonsRoomItems::Press};
    MarkCurrent();
}

void ButtonsRoomItems::Hide() {
    for (const auto& button : _buttonObjectInteriors) {
        // This also runs on disabling, when a button may already have been destroyed.
        if (button) button->OnClick -= {this, &ButtonsRoomItems::Press};
    }
}

TypeInteriorItem ButtonsRoomItems::CurrentType() const {
    // Until something is pressed the first button stands in, so the list must not be empty:
    // `at(0)` would throw.
    return (_currentButton ? _currentButton : _buttonObjectInteriors.at(0))->TypeInteriorItem();
}

void ButtonsRoomItems::Press(Ref<ButtonObjectInterior> button) {
    _currentButton = button;
    MarkCurrent();
    OnButtonClick(button->TypeInteriorItem());
}

void ButtonsRoomItems::MarkCurrent() {
    // Kinds are compared, not buttons, so two buttons for the same kind are marked together.
    for (const auto& button : _buttonObjectInteriors) button->Mark(button->TypeInteriorItem() == CurrentType());
}
