/*
 * Edits a single line of UTF-8 text while the field is focused and mirrors it in a label. Each
 * Update takes the frame's typing, then decides whether editing ends, then redraws the label.
 * Changes go through SetText, which raises the change event.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(engine::InputField);

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. A two-byte letter such as C3 A9 therefore
// counts once, at C3.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}
int CountCharacters(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("label", label);
    fields.Optional("text", _text);
    fields.Optional("digitsOnly", digitsOnly);
    fields.Optional("masked", masked);
    fields.Optional("readOnly", readOnly);
    fields.Optional("limit", limit);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Optional("onEndEdit", onEndEdit);
}

void InputField::Update() {
    Selectable::Update();
    if (_isFocused) {
        const bool isSelected = EventSystem::Selected() == Owner();
        // Typing is taken before the end is checked, so characters arriving in the same frame as
        // Return still reach onEndEdit.
        if (isSelected && !readOnly) TakeTyping();
        if (!isSelected || Input::KeyDown(Key::Return) || Input::KeyDown(Key::Escape)) EndEditing();
    }
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling drops the focus without raising onEndEdit.
    _isFocused = false;
}

void InputField::OnPointerDown(PointerEvent&) {
    Focus();
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    EventSystem::SetSelected(Owner());
    _isFocused = true;
}

void InputField::SetText(std::string text) {
    // TakeTyping calls this every focused frame, so equal text must not raise the event.
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    onValueChanged(_text);
}

void InputField::TakeTyping() {
    // Edited as a copy, so a frame's backspace, typing and trimming raise one change event at
    // most.
    std::string text = _text;
    if (Input::KeyDown(Key::Backspace)) DropLastCharacter(text);
    for (const char byte : Input::TypedText()) {
        if (!digitsOnly || (byte >= '0' && byte <= '9')) text += byte;
    }
    while (limit > 0 && CountCharacters(text) > limit) DropLastCharacter(text);
    SetText(std::move(text));
}

void InputField::EndEditing() {
    _isFocused = false;
    onEndEdit(_text);
}

void InputField::ShowText() {
    if (!label) return;
    // One star per character, not per byte.
    const std::string shown = masked ? std::string(CountCharacters(_text), '*') : _text;
    label->SetText(_isFocused && !readOnly ? shown + "|" : shown);
}

}  // namespace engine
