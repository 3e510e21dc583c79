#pragma once

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace WEQ {

class WarningPanel;

/// Makes the back key ask whether to leave the game; a second press takes the question back.
class QuitMenu : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowQuitDialogue();
    void ShowQuitDialogue(engine::Key key);
    void HideDialogue();

private:
    engine::Action<engine::Key> KeyHandler();

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    /// Puts the question to those who cannot read it.
    std::shared_ptr<engine::Sprite> picture;
    engine::Ref<WarningPanel> panel;
};

}  // namespace WEQ
