#pragma once

#include <string>

#include "engine/ui/button.h"

namespace engine {

class Text;

/// One line to type in. A tap starts the editing; Return, the back key or a tap elsewhere ends it.
class InputField : public Selectable {
public:
    InputField() { squash = 1.f; }
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& event) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void Focus();

    Ref<Text> label;
    bool digitsOnly = false;
    bool masked = false;
    bool readOnly = false;
    /// In characters; 0 for no limit.
    int limit = 0;
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

private:
    void TakeTyping();
    void EndEditing();
    void ShowText();

    std::string _text;
    bool _isFocused = false;
};

}  // namespace engine
