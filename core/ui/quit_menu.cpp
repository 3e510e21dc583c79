/*
 * Asks through a WarningPanel whether to quit, and takes the question back when asked again. The
 * back key is bound only while the component is enabled, and `panel` remembers the open question
 * between presses.
 */
#include "core/ui/quit_menu.h"

#include "core/localization/localization_manager.h"
#include "core/ui/key_listener.h"
#include "core/ui/warning_panel.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"

using namespace engine;

ENGINE_COMPONENT(WEQ::QuitMenu);

namespace WEQ {

void QuitMenu::Describe(Fields& fields) {
    fields.Optional("localizationKey", localizationKey);
    fields.Optional("defaultMessage", defaultMessage);
    fields.Optional("picture", picture);
    // The cast picks the overload without a key, as the bare name would be ambiguous.
    fields.Method("ShowQuitDialogue", this, static_cast<void (QuitMenu::*)()>(&QuitMenu::ShowQuitDialogue));
    fields.Method("HideDialogue", this, &QuitMenu::HideDialogue);
}

// Enabling and disabling both build their handler here, so the one removed matches the one added.
Action<Key> QuitMenu::KeyHandler() {
    return {this, static_cast<void (QuitMenu::*)(Key)>(&QuitMenu::ShowQuitDialogue)};
}

void QuitMenu::OnEnable() {
    KeyListener::AddKey(Key::Escape, KeyHandler());
}

void QuitMenu::OnDisable() {
    KeyListener::OnKeyPressed -= KeyHandler();
    // The panel outlives scenes, and would go on asking in the next one.
    if (!Application::IsQuitRequested()) HideDialogue();
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) return panel->HideMessage();
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true);
    panel->OnAccept(&Application::Quit, false)->OnCancel(nullptr)->OnFadeClick(nullptr, true);
    if (picture) panel->SetImage(picture);
}

void QuitMenu::ShowQuitDialogue(Key key) {
    // The handler is removed from an event shared by other keys, so it checks which one came.
    if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::HideDialogue() {
    if (panel) panel->HideMessage();
    // Forgotten, so that the next request opens a new panel instead of hiding this one.
    panel = nullptr;
}

}  // namespace WEQ
